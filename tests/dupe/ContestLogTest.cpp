// SPDX-License-Identifier: MIT
// The contest log pass: page heads and spacing, the log line, scoring, dupes and multipliers,
// totals and the multiplier checklist.
#include <gtest/gtest.h>

#include <algorithm>
#include "dupe/ContestLog.h"
#include "dupe/DupeTestSupport.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "support/TempDir.h"

namespace {

namespace hl = platform::headless;

class ContestLogTest : public ::testing::Test {
 protected:
  // The count stays 0 although the tests pass QSOs: the pass goes by the records it is handed, not
  // by the job's count.
  void SetUp() override {
    hl::Reset();
    job_.logbookName = "TEST";
    job_.callsign = "Q9WBL";
    job_.count = 0;
  }
  // Runs before dir_ is destroyed, so that no file in the directory is still open when a test
  // stops halfway through a pass.
  void TearDown() override { platform::FileCloseAll(); }

  // One pass to TEST.TXT; its lines.
  std::vector<std::string> Pass(const std::vector<TestQso>& qsos) {
    // The output is closed before the file is read back, so the text is complete. Each call
    // replaces totals_, so a test that runs several passes must check the totals of one before
    // starting the next.
    DupeOutput out;
    out.OpenFile("TEST.TXT");
    totals_ = ContestLogPass(job_, MakeLog(qsos), out);
    out.Close();
    return SplitLines(TempDir::Read("TEST.TXT"));
  }
  static std::vector<std::string> QsoLines(const std::vector<std::string>& lines) {
    // QSO lines are known by their length: 14 columns of time, frequency and mode, 12 of call, 14
    // sent, 22 received, 8 of new multiplier and 13 of points make 83. If the layout changes, this
    // number must follow, or the list is empty and the tests that index it read past its end.
    std::vector<std::string> found;
    for (const std::string& line : lines)
      if (line.size() == 83) found.push_back(line);
    return found;
  }

  TempDir dir_{"contestlog-"};
  DupeJob job_;
  ContestLogTotals totals_;
};

TEST_F(ContestLogTest, PageHeadAndLineFollowTheTemplates) {
  job_.contest.cwPoints = 3;
  const auto lines = Pass({{"K1AA", "14.025.00", "CW", "599", "OHIO", "", 75}});
  // The title takes 52 characters, the gap 22 and "PAGE 1" 6, which fills the 80 columns checked
  // next.
  EXPECT_EQ(lines[0], "CONTEST LOG FOR ARRL 160-Meter Contest - Dec-20-2026" +
                          std::string(22, ' ') + "PAGE 1");
  EXPECT_EQ(lines[0].size(), 80u);
  EXPECT_EQ(lines[1], std::string(73, '=') + " Q9WBL");
  EXPECT_EQ(lines[2], "");   // 50 per page: 2 empty lines at least
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4],
            "TIME  FRQ/MODE    CALL       SENT          RCVD               NEW MLT.   POINTS");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "0115  14./CW  K1AA        599           599-OHIO              __OHIO__"
                      " ______3_____");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "");
  // The first total is the number of multipliers and the second the points: one QSO with OHIO at 3
  // points gives 1 and 3.
  EXPECT_EQ(lines[9], std::string(48, ' ') + "T O T A L S : ___1___ ___3___");
  EXPECT_EQ(lines[10], "");
  EXPECT_EQ(lines[11].substr(0, 4), "====");
  EXPECT_EQ(lines[12], "\f");
}

TEST_F(ContestLogTest, QsosPerPageSetSpacingAndEmptyLines) {
  struct Case { int perPage; int emptyBelowRule; bool doubleSpaced; };
  // The empty lines below the rule fill up the page: 30 QSOs leave 2, 40 leave 10. With 25 the
  // QSOs are double spaced and 5 remain.
  for (const Case c : {Case{30, 2, false}, Case{25, 5, true}, Case{40, 10, false}}) {
    SCOPED_TRACE(c.perPage);
    job_.contest.qsosPerPage = c.perPage;
    const auto lines = Pass({{"K1AA"}, {"K2BB"}});
    int empty = 0;
    while (lines[2 + empty].empty()) ++empty;
    EXPECT_EQ(empty, c.emptyBelowRule);
    // Skips the two head lines, the empty lines just counted, the column heads and the empty line
    // below them. For 30 per page that is 2 + 2 + 2, index 6.
    const size_t first = 2 + empty + 2;
    EXPECT_EQ(lines[first].substr(6, 3), "14.");
    EXPECT_EQ(lines[first + 1].empty(), c.doubleSpaced);
  }
}

TEST_F(ContestLogTest, NewPageWithFormFeedAfterQsosPerPage) {
  job_.contest.qsosPerPage = 2;
  // Two QSOs fill the page, so the third opens page 2. Its minute 1500 is 60 past midnight of the
  // next day, which moves the date in the second title to Dec-21.
  const auto lines = Pass({{"K1AA"}, {"K2BB"}, {"K3CC", "14.025", "CW", "599", "", "", 1500}});
  const auto feed = std::find(lines.begin(), lines.end(), "\f");
  ASSERT_NE(feed, lines.end());
  EXPECT_EQ(*(feed + 1), "CONTEST LOG FOR ARRL 160-Meter Contest - Dec-21-2026" +
                             std::string(22, ' ') + "PAGE 2")
      << "the title carries the date of the page's first QSO";
}

TEST_F(ContestLogTest, ThreeAndOnePointsWithADupeTotalSeven) {
  job_.contest.cwPoints = 3;
  job_.contest.phonePoints = 1;
  job_.contest.multiplierTitle = "";
  // Two CW contacts at 3 and one phone contact at 1 make 7. The repeated K1AA shows DUPE in place
  // of points and adds nothing.
  const auto lines = Pass({{"K1AA"}, {"K2BB"}, {"K3CC", "14.250", "SSB"}, {"K1AA"}});
  const auto qsos = QsoLines(lines);
  ASSERT_EQ(qsos.size(), 4u);
  const char* points[] = {"__3_", "__3_", "__1_", "DUPE"};
  for (size_t i = 0; i < qsos.size(); ++i) EXPECT_EQ(qsos[i].substr(75, 4), points[i]) << i;
  EXPECT_EQ(totals_.points, 7);
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      std::string(48, ' ') + "T O T A L S :  ___7___"),
            lines.end());
  // No multipliers: the received text is REPORT RCVD as stored and no new-multiplier text.
  EXPECT_EQ(qsos[0].substr(40, 22), "599       " + std::string(12, ' '));
  EXPECT_EQ(qsos[0].substr(62, 8), "________");
}

// With separate sheets the second band is a new contact, 2 + 2 = 4 points. With one common sheet
// the same call on 40 metres is a dupe and the total stays 2.
TEST_F(ContestLogTest, SeparateDupeSheetsScoreEachBand) {
  job_.contest.cwPoints = 2;
  for (bool separate : {true, false}) {
    SCOPED_TRACE(separate);
    job_.contest.separateDupeSheets = separate;
    const auto qsos = QsoLines(Pass({{"K1AA", "14.025"}, {"K1AA", "7.025"}}));
    EXPECT_EQ(qsos[1].substr(75, 4), separate ? "__2_" : "DUPE");
    EXPECT_EQ(totals_.points, separate ? 4 : 2);
  }
}

TEST_F(ContestLogTest, MultiplierIsNewOnlyOnItsFirstQso) {
  const auto qsos = QsoLines(Pass({{"K1AA", "14.025", "CW", "599", "AB"},
                                   {"K2BB", "14.025", "CW", "599", "AB"},
                                   {"K3CC", "14.025", "CW", "599", "OHIO"},
                                   {"K4DD", "14.025", "CW", "599", "OHIO"}}));
  const char* marks[] = {"__AB____", "________", "__OHIO__", "________"};
  for (size_t i = 0; i < qsos.size(); ++i) EXPECT_EQ(qsos[i].substr(62, 8), marks[i]) << i;
  // The list keeps the order in which multipliers first came up, each padded to 15 characters. The
  // checklist needs nothing but these totals, as its title comes from the last page printed.
  ASSERT_EQ(totals_.multipliers.size(), 2u);
  EXPECT_EQ(totals_.multipliers[1], "OHIO           ");
  const auto check = SplitLines(MultiplierChecklist(totals_));
  EXPECT_EQ(check[0], "CONTEST LOG FOR ARRL 160-Meter Contest - Dec-20-2026");
  EXPECT_EQ(check[2], "MULTIPLIER CHECKLIST");
  EXPECT_EQ(check[5], "AB             OHIO           ");
}

TEST_F(ContestLogTest, NewMultiplierTextsByLength) {
  struct Case { const char* mult; const char* text; };
  // The text is fitted to eight columns: up to four letters get two underscores in front, six or
  // seven get one, and a longer name is cut at eight.
  const Case cases[] = {{"AB", "__AB____"}, {"OHIO", "__OHIO__"}, {"QUEBEC", "_QUEBEC_"},
                        {"ONTARIO", "_ONTARIO"}, {"SASKATCHEWAN", "SASKATCH"}, {"", "________"}};
  for (const Case& c : cases) {
    const auto qsos = QsoLines(Pass({{"K1AA", "14.025", "CW", "599", c.mult}}));
    EXPECT_EQ(qsos[0].substr(62, 8), c.text) << c.mult;
  }
}

// With both point values at 0 the log is left for scoring by hand: the repeated K1AA is not marked
// and the points total is a blank rule. Multipliers are still counted, and the one both QSOs share
// gives 1.
TEST_F(ContestLogTest, ZeroPointsMarkNoDupes) {
  job_.contest.cwPoints = 0;
  job_.contest.phonePoints = 0;
  const auto lines = Pass({{"K1AA"}, {"K1AA"}});
  for (const std::string& q : QsoLines(lines)) EXPECT_EQ(q.substr(70, 13), " ____________");
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      std::string(48, ' ') + "T O T A L S : ___1___ ________"),
            lines.end());
}

TEST_F(ContestLogTest, SerialNumberJoinsTheSentText) {
  job_.contest.serialNumber = 12;
  // The serial number is printed as typed, with its leading zero, and joined to the report by a
  // dash within 14 columns.
  const auto qsos = QsoLines(Pass({{"K1AA", "14.025", "CW", "599", "", "057"}}));
  EXPECT_EQ(qsos[0].substr(26, 14), "599-057       ");
}

TEST_F(ContestLogTest, ChecklistRunsFiveToALineAndPagesOf250) {
  ContestLogTotals totals;
  totals.lastTitle = "T";
  // One more than the 250 of a page: fifty lines of five fill indexes 5 to 54, the form feed is at
  // 55, the repeated title at 56, and the last entry stands alone at 61.
  for (int i = 0; i < 251; ++i) totals.multipliers.push_back(FitField(std::to_string(i), 15));
  const auto lines = SplitLines(MultiplierChecklist(totals));
  EXPECT_EQ(lines[5], FitField("0", 15) + FitField("1", 15) + FitField("2", 15) +
                          FitField("3", 15) + FitField("4", 15));
  EXPECT_EQ(lines[5 + 50], "\f");
  EXPECT_EQ(lines[56], "T");
  EXPECT_EQ(lines[61], FitField("250", 15));
  EXPECT_EQ(lines.size(), 62u);
}

}  // namespace
