// SPDX-License-Identifier: MIT
// The duplicate check sheet: which sheets, how entries are sorted and marked, the page layout.
#include <gtest/gtest.h>

#include "dupe/DupeSheet.h"
#include "dupe/DupeTestSupport.h"
#include "platform/Headless.h"

namespace {

namespace hl = platform::headless;

const std::string kContest = "ARRL 160-Meter Contest";

class DupeSheetTest : public ::testing::Test {
 protected:
  // Building and formatting a sheet both look for Esc, so a key left by another test would cut
  // this one short.
  void SetUp() override { hl::Reset(); }
};

// Only the call is set and the rest takes TestQso's defaults, so these QSOs share one band and
// class and land on a single sheet.
std::vector<TestQso> Calls(const std::vector<std::string>& calls) {
  std::vector<TestQso> qsos;
  for (const std::string& call : calls) qsos.push_back({call});
  return qsos;
}

// One row of the three-column template with the numbers and the entries given.
std::string Row(int n, const std::string& a, const std::string& b, const std::string& c) {
  // Right-aligns a number in four columns. It must have no more than four digits, since the
  // subtraction is unsigned and would wrap round.
  auto num = [](int v) {
    std::string t = std::to_string(v);
    return std::string(4 - t.size(), ' ') + t;
  };
  // Pads a short entry and cuts a long one. The middle column is 16 wide and the outer two 17.
  auto field = [](std::string t, size_t w) { t.resize(w, ' '); return t; };
  return "    " + num(n) + ") " + field(a, 17) + "   " + num(n + 50) + ") " + field(b, 16) +
         "   " + num(n + 100) + ") " + field(c, 17);
}

TEST_F(DupeSheetTest, ThreeOfOneCallMarkTwoDupes) {
  // In a run of equal calls the marked entries come first and the last one stays unmarked, so
  // three Q9ABC give two dupes and one valid contact.
  const auto sheets = BuildDupeSheets(MakeLog(Calls({"Q9ABC", "K1AA", "Q9ABC", "Q9ABC"})), false);
  ASSERT_EQ(sheets.size(), 1u);
  const std::vector<std::string> expected = {"K1AA            ", "Q9ABC    <-DUPE!",
                                             "Q9ABC    <-DUPE!", "Q9ABC           "};
  EXPECT_EQ(sheets[0].entries, expected);
  EXPECT_EQ(sheets[0].dupes, 2);
  const auto lines = SplitLines(FormatDupeSheet(sheets[0], "Q9WBL", kContest));
  // Four head lines, fifty rows and five closing lines. The rows are printed in full even when
  // only four entries exist.
  ASSERT_EQ(lines.size(), 4u + 50 + 5);
  EXPECT_EQ(lines[0],
            "       CONTEST DUPE CHECK-SHEET, CALLSIGNS SORTED IN ALPHA-NUMERIC ORDER");
  EXPECT_EQ(lines[1], "");
  // 47 - (5 + 2 + 0 + 22) = 18 dashes; the single sheet has no class text.
  EXPECT_EQ(lines[2], "       Q9WBL - 20 Meter  - ARRL 160-Meter Contest " + std::string(18, '-') +
                          " Page  1 ");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], Row(1, "K1AA", "", ""));
  EXPECT_EQ(lines[5], Row(2, "Q9ABC    <-DUPE!", "", ""));
  EXPECT_EQ(lines[7], Row(4, "Q9ABC", "", ""));
  EXPECT_EQ(lines[53], Row(50, "", "", ""));
  EXPECT_EQ(lines[54], "");
  // The valid count is the total less the marked entries: 4 - 2 = 2.
  EXPECT_EQ(lines[55],
            "    END OF DUPE CHECK-SHEET...  4 QSO's total - 2 DUPE(S) = 2 VALID QSO's.");
  EXPECT_EQ(lines[56], "");
  EXPECT_EQ(lines[57].substr(0, 4), "====");
  EXPECT_NE(lines[57].find("DUPE-WBL"), std::string::npos);
  EXPECT_EQ(lines[58], "\f");
  EXPECT_EQ(DupeFileName(sheets[0]), "20");
}

TEST_F(DupeSheetTest, LongCallKeepsNineCharactersBeforeTheMark) {
  // An entry is 16 characters and the mark takes 7 of them, so a marked call keeps 9. The unmarked
  // one has room for its 12 characters.
  const auto sheets = BuildDupeSheets(MakeLog(Calls({"Q9ABCDEFGHIJ", "Q9ABCDEFGHIJ"})), false);
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0].entries[0], "Q9ABCDEFG<-DUPE!");
  EXPECT_EQ(sheets[0].entries[1], "Q9ABCDEFGHIJ    ");
}

TEST_F(DupeSheetTest, SeparateSheetsByBandAndClassInOrder) {
  // CW and CWN share the Digital class, so the second K2BB is a dupe. Q9ABC on phone goes to
  // another sheet than its two CW contacts and is not marked by them.
  const std::vector<TestQso> qsos = {
      {"Q9ABC", "14.025", "CW"}, {"Q9ABC", "14.250", "SSB"}, {"K1AA", "7.200", "LSB"},
      {"K2BB", "3.520", "CW"},   {"K2BB", "3.520", "CWN"},   {"Q9ABC", "14.030", "CW"}};
  const auto sheets = BuildDupeSheets(MakeLog(qsos), true);
  struct Expect { const char* meters; const char* cls; size_t count; int dupes; const char* file; };
  // Lowest band first, phone before digital; 80 m and 40 m have one class each.
  const Expect expected[] = {{"80", "Digital", 2, 1, "80Digita"},
                             {"40", "Phone", 1, 0, "40Phone"},
                             {"20", "Phone", 1, 0, "20Phone"},
                             {"20", "Digital", 2, 1, "20Digita"}};
  ASSERT_EQ(sheets.size(), std::size(expected));
  for (size_t i = 0; i < sheets.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sheets[i].meters, expected[i].meters);
    EXPECT_EQ(sheets[i].className, expected[i].cls);
    EXPECT_EQ(sheets[i].entries.size(), expected[i].count);
    EXPECT_EQ(sheets[i].dupes, expected[i].dupes);
    // The file name is the metres followed by the class, cut at eight characters: "20Digital"
    // becomes "20Digita".
    EXPECT_EQ(DupeFileName(sheets[i]), expected[i].file);
  }
  const auto lines = SplitLines(FormatDupeSheet(sheets[1], "Q9WBL", kContest));
  // The class text shortens the dashes: 47 - (5 + 2 + 5 + 22) = 13.
  EXPECT_EQ(lines[2], "       Q9WBL - 40 Meter Phone - ARRL 160-Meter Contest " +
                          std::string(13, '-') + " Page  1 ");
}

TEST_F(DupeSheetTest, PagesHold150Entries) {
  struct Case { int count; int pages; };
  for (const Case c : {Case{150, 1}, Case{151, 2}}) {
    SCOPED_TRACE(c.count);
    std::vector<std::string> calls;
    // Numbering from 1000 gives each call the same length, so sorting as text keeps the order of
    // the numbers and the rows can be predicted.
    for (int i = 0; i < c.count; ++i) calls.push_back("K" + std::to_string(1000 + i));
    const auto sheets = BuildDupeSheets(MakeLog(Calls(calls)), false);
    const auto lines = SplitLines(FormatDupeSheet(sheets[0], "Q9WBL", kContest));
    // A page is 4 head lines and 50 rows, with a form feed between pages and 5 lines at the end:
    // 151 entries give 108 + 1 + 5 = 114.
    ASSERT_EQ(lines.size(), static_cast<size_t>(c.pages * 54 + (c.pages - 1) + 5));
    // Entries run down the columns and not across: entry 51 stands beside entry 1.
    EXPECT_EQ(lines[4], Row(1, "K1000", "K1050", "K1100"));
    EXPECT_EQ(lines[53], Row(50, "K1049", "K1099", "K1149"));
    if (c.pages == 2) {
      EXPECT_EQ(lines[54], "\f");
      // Page 2 starts at index 55, after the form feed at 54, so its title line is at 57 and its
      // rows run from 59 to 108.
      EXPECT_EQ(lines[57].substr(lines[57].size() - 9), " Page  2 ");
      EXPECT_EQ(lines[59], Row(151, "K1150", "", ""));
      EXPECT_EQ(lines[108], Row(200, "", "", ""));
      EXPECT_NE(lines[108].find(" 300) "), std::string::npos);
    }
  }
}

TEST_F(DupeSheetTest, EscCutsTheRowsButKeepsTheTotals) {
  auto sheets = BuildDupeSheets(MakeLog(Calls({"K1AA", "K1AA"})), false);
  // Pushed only after the sheets are built, because Esc during the build ends the whole job. While
  // formatting it only leaves out the rows.
  hl::PushEsc();
  const auto lines = SplitLines(FormatDupeSheet(sheets[0], "Q9WBL", kContest));
  // Without rows the closing lines follow the head directly. The totals still describe the full
  // sheet, as they come from its entries and not from what was printed.
  ASSERT_EQ(lines.size(), 4u + 5);
  EXPECT_EQ(lines[5],
            "    END OF DUPE CHECK-SHEET...  2 QSO's total - 1 DUPE(S) = 1 VALID QSO's.");
}

TEST_F(DupeSheetTest, EscWhileReadingEndsTheJob) {
  hl::PushEsc();
  // Here Esc leaves by an exception, so no half-read sheet is returned to a caller that might
  // print it.
  EXPECT_THROW(BuildDupeSheets(MakeLog(Calls({"K1AA", "K2BB"})), true), DupeEnd);
}

}  // namespace
