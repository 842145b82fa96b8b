// SPDX-License-Identifier: MIT
// The detail and quick views on the screen: paging keys, position limits, swallowed keys,
// the notepad page-break rule, and the worked-before history.
#include <fstream>

#include "ReviewTestSupport.h"
#include "logging/Notepad.h"

namespace {

using platform::kScanDown;
using platform::kScanEnd;
using platform::kScanHome;
using platform::kScanPgDn;
using platform::kScanPgUp;
using platform::kScanUp;

// Callsign shown in the detailed layout's first line (columns 6-17).
std::string DetailCall(int row) { return RightTrim(platform::headless::Text(row, 6, 12)); }
// Callsign shown in the single-line layout (columns 16-26).
std::string QuickCall(int row) { return RightTrim(platform::headless::Text(row, 16, 11)); }

struct PagingCase {
  const char* name;
  std::vector<uint8_t> keys;   // position keys pressed before Esc
  int firstShown;              // entry in the first slot of the final page
  int lastShown;
  std::string keyLine;         // expected at row 25 from column 17 (quick view)
};

class ViewsTest : public ReviewTest {};

TEST_F(ViewsTest, QuickViewPagesWithTheLimitsOfTheKeyTable) {
  const PagingCase cases[] = {
      {"first page", {}, 1, 23, " 1 - 23"},
      {"PgDn ends on a full last page", {kScanPgDn}, 8, 30, " TOTAL 30"},
      {"Home", {kScanPgDn, kScanHome}, 1, 23, " 1 - 23"},
      {"End", {kScanEnd}, 8, 30, " TOTAL 30"},
      {"Up moves one entry back", {kScanPgDn, kScanUp}, 7, 29, " 7 - 29"},
      {"Down moves one entry on", {kScanDown}, 2, 24, " 2 - 24"},
      {"PgUp stops at the first entry", {kScanPgDn, kScanPgUp}, 1, 23, " 1 - 23"},
  };
  for (const PagingCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    WriteLog(Calls(30));
    for (uint8_t key : c.keys) Later(key);
    LaterEsc();
    QuickView();
    EXPECT_EQ(QuickCall(2), "K" + std::to_string(c.firstShown) + "AB");
    EXPECT_EQ(QuickCall(24), "K" + std::to_string(c.lastShown) + "AB");
    EXPECT_EQ(platform::headless::Text(25, 17, static_cast<int>(c.keyLine.size())), c.keyLine);
    EXPECT_EQ(platform::headless::Text(25, 2, 13), "TEST Entries:");
    TearDown();
  }
}

TEST_F(ViewsTest, QuickViewLastPageShowsMainMenuOverTheKeyList) {
  WriteLog(Calls(30));
  Later(kScanPgDn);
  LaterEsc();
  QuickView();
  EXPECT_EQ(platform::headless::Text(25, 60, 14), "    MAIN MENU:");
  EXPECT_EQ(platform::headless::Text(1, 1, 20), "DATE     TIME  STATI");
  EXPECT_EQ(platform::headless::AttrAt(1, 1), Attrs().highlight);
}

TEST_F(ViewsTest, DetailViewPagesFiveEntriesAtATime) {
  const PagingCase cases[] = {
      {"first page", {}, 1, 5, ""},
      {"PgDn", {kScanPgDn}, 6, 10, ""},
      {"End shows the last full page", {kScanEnd}, 8, 12, ""},
      {"PgUp back to the start", {kScanPgDn, kScanPgUp}, 1, 5, ""},
      {"Up moves back one entry", {kScanPgDn, kScanUp}, 5, 9, ""},
  };
  for (const PagingCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    WriteLog(Calls(12));
    for (uint8_t key : c.keys) Later(key);
    LaterEsc();
    DetailView();
    EXPECT_EQ(DetailCall(5), "K" + std::to_string(c.firstShown) + "AB");
    EXPECT_EQ(DetailCall(21), "K" + std::to_string(c.lastShown) + "AB");
    EXPECT_EQ(platform::headless::Text(7, 1, 5), FitField(std::to_string(c.firstShown), 5));
    TearDown();
  }
}

TEST_F(ViewsTest, DetailViewOfThreeEntriesStaysOnItsOnlyPage) {
  WriteLog(Calls(3));
  Later(kScanPgDn);
  LaterEsc();
  DetailView();
  EXPECT_EQ(DetailCall(5), "K1AB");
  EXPECT_EQ(DetailCall(9), "K2AB");
  EXPECT_EQ(DetailCall(13), "K3AB");
  EXPECT_EQ(platform::headless::Text(15, 1, 1), "3");
  EXPECT_EQ(Row(3).substr(0, 10), "NO.  CALL/");
  EXPECT_EQ(Row(4), std::string(80, '='));
  EXPECT_EQ(Row(16), std::string(80, '\xC4'));
  EXPECT_EQ(Row(25).substr(0, 35), "<F1> = Edit <Esc> = Main Menu      ");
  EXPECT_EQ(Row(25).substr(35), "      <PgUp><PgDn><\x18\x19><Home><End> = Position ");
  EXPECT_EQ(platform::headless::Text(1, 72, 4), "TEST");
}

TEST_F(ViewsTest, KeysTypedWhileEntriesAreReadAreSwallowed) {
  WriteLog(Calls(30));
  platform::headless::PushText("X");   // waiting before the first read: swallowed
  LaterEsc();
  QuickView();
  EXPECT_EQ(QuickCall(2), "K1AB");     // an unswallowed X would have moved to the last page
  EXPECT_EQ(QuickCall(24), "K23AB");

  SetUp();
  WriteLog(Calls(30));
  platform::headless::PushEsc();       // Esc while reading aborts before anything is shown
  QuickView();
  EXPECT_TRUE(Program().abortFlag);
  EXPECT_EQ(RightTrim(Row(2)), "");
}

TEST_F(ViewsTest, F1OffersTheLastShownEntryForEditingAndEndsTheView) {
  WriteLog(Calls(30));
  Later(platform::kScanF1);
  LaterEsc();            // at the entry-number prompt
  QuickView();
  EXPECT_EQ(Row(25).substr(9, 38), "What is the ENTRY NUMBER to Edit [23] ");
  EXPECT_TRUE(Program().abortFlag);
  EXPECT_EQ(Program().screen, CurrentScreen::MainMenu);
}

TEST_F(ViewsTest, EmptyLogReturnsAtOnce) {
  WriteLog({});
  std::vector<std::string> before;
  for (int row = 1; row <= 25; ++row) before.push_back(Row(row));
  Later(platform::kScanF1);   // a key no view of an empty log may read
  QuickView();
  DetailView();
  EXPECT_FALSE(Program().abortFlag);
  EXPECT_EQ(platform::headless::StepsLeft(), 2u) << "a view waited for a key";   // wait + F1
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(Row(row), before[row - 1]) << "row " << row;
}

// Six QSOs; QSO `withNote` carries notepad record 2.
class NotepadPageTest : public ReviewTest {
 protected:
  void WriteLogWithNote(int withNote) {
    auto records = Calls(6);
    records[withNote - 1].notepad = 2;
    std::string note = std::string(480, ' ');
    note.replace(0, 9, "NOTE LINE");
    note.replace(400, 10, "SIXTH LINE");
    std::ofstream("TEST.NOT", std::ios::binary) << std::string(480, ' ') << note;
    WriteLog(records);
  }
};

TEST_F(NotepadPageTest, NoteThatFitsIsShownUnderItsEntry) {
  WriteLogWithNote(3);
  LaterEsc();
  DetailView();
  EXPECT_EQ(DetailCall(13), "K3AB");
  EXPECT_EQ(Row(16).substr(0, 9), "NOTE LINE");
  EXPECT_EQ(Row(21).substr(0, 10), "SIXTH LINE");
  EXPECT_EQ(Row(22), std::string(80, '\xC4'));
  EXPECT_EQ(DetailCall(23), "");        // lines per record 2: the page is full after it
}

TEST_F(NotepadPageTest, NoteBelowLineFifteenMovesItsEntryToTheNextPage) {
  WriteLogWithNote(4);
  LaterEsc();
  DetailView();
  EXPECT_EQ(DetailCall(17), "K4AB");    // shown without its note at the bottom
  EXPECT_EQ(Row(20), std::string(80, '\xC4'));
  for (int row = 21; row <= 24; ++row) EXPECT_EQ(RightTrim(Row(row)), "") << row;

  SetUp();
  WriteLogWithNote(4);
  Later(kScanPgDn);
  LaterEsc();
  DetailView();
  EXPECT_EQ(DetailCall(5), "K4AB");     // again, in full, at the top of the next page
  EXPECT_EQ(Row(8).substr(0, 9), "NOTE LINE");
  EXPECT_EQ(Row(14), std::string(80, '\xC4'));
  EXPECT_EQ(DetailCall(15), "K5AB");
}

TEST_F(ViewsTest, WorkedBeforeWalksEarlierQsosNewestFirst) {
  auto records = Calls(3);
  records[2].callsign = FitField("K1AB", 12);
  WriteLog(records);
  Program().screen = CurrentScreen::Logging;
  Log().buffers[kEntryBuffer].callsign = FitField("K1AB", 12);
  LaterEsc();
  WorkedBeforeView();
  EXPECT_EQ(platform::headless::Text(24, 1, 1), "3");
  EXPECT_EQ(Row(20).substr(0, 10), "NO.  CALL/");
  EXPECT_EQ(Logging().fieldNo, 2);

  SetUp();
  WriteLog(records);
  Program().screen = CurrentScreen::Logging;
  Log().buffers[kEntryBuffer].callsign = FitField("K1AB", 12);
  LaterText("x");
  LaterEsc();
  WorkedBeforeView();
  EXPECT_EQ(platform::headless::Text(24, 1, 1), "1");
  EXPECT_EQ(platform::headless::Text(25, 29, 50),
            "...Hit any key for earlier QSOs or <Esc> to return");
}

}  // namespace

namespace {

// Control bytes stored in the fields of QSO 1 (and in its notepad) stand as glyphs in their
// columns; the layout around them and the next entries stay where they belong.
class ControlBytesViewTest : public ReviewTest {
 protected:
  void WriteLogWithControlBytes() {
    auto records = Calls(3);
    records[0].callsign = FitField("K1\rAB", 12);
    records[0].city = FitField("NEW\nYORK", 15);
    records[0].info = FitField("TAB\tBEL\x07" "BS\x08" "ESC\x1B[2J", 36);
    records[0].notepad = 2;
    std::string note = std::string(480, ' ');
    note.replace(0, 12, "ONE\r\nTWO\x0C" "END");
    std::ofstream("TEST.NOT", std::ios::binary) << std::string(480, ' ') << note;
    WriteLog(records);
  }
};

TEST_F(ControlBytesViewTest, DetailViewShowsThemAsGlyphsInTheirColumns) {
  WriteLogWithControlBytes();
  LaterEsc();
  DetailView();
  // Line 1 of the detailed layout: 5 blanks, CALLSIGN (12), CITY (15), a blank, the date,
  // 2 blanks, the start time, 5 blanks, REPORT SENT (11), QSL STATUS, 12 blanks.
  EXPECT_EQ(Row(5), "     K1\rAB       NEW\nYORK        12-20-92  14:01:00     599        S" +
                        std::string(12, ' '));
  // Line 3: the position (5), custom (11), a blank, COUNTRY (20), 6 blanks, INFO (36), "*".
  EXPECT_EQ(Row(7), "1" + std::string(4 + 11 + 1, ' ') + "USA" + std::string(17 + 6, ' ') +
                        "TAB\tBEL\x07" "BS\x08" "ESC\x1B[2J" + std::string(18, ' ') + "*");
  EXPECT_EQ(Row(8).substr(0, 12), "ONE\r\nTWO\x0C" "END");
  EXPECT_EQ(Row(14), std::string(80, '\xC4'));
  EXPECT_EQ(DetailCall(15), "K2AB");
  EXPECT_EQ(DetailCall(19), "K3AB");
}

TEST_F(ControlBytesViewTest, QuickViewKeepsOneLinePerEntry) {
  WriteLogWithControlBytes();
  LaterEsc();
  QuickView();
  // Columns 16-26 the callsign (11), 49-69 the place text "NEW\nYORK, PA USA" (21).
  EXPECT_EQ(QuickCall(2), "K1\rAB");
  EXPECT_EQ(platform::headless::Text(2, 49, 21), "NEW\nYORK, PA USA     ");
  EXPECT_EQ(QuickCall(3), "K2AB");
  EXPECT_EQ(QuickCall(4), "K3AB");
}

TEST_F(ControlBytesViewTest, WorkedBeforeHistoryShowsThemAsGlyphs) {
  WriteLogWithControlBytes();
  Program().screen = CurrentScreen::Logging;
  Log().buffers[kEntryBuffer].callsign = FitField("K1\rAB", 12);
  LaterEsc();
  WorkedBeforeView();
  EXPECT_EQ(Row(20).substr(0, 10), "NO.  CALL/");
  EXPECT_EQ(Row(22).substr(0, 32), "     K1\rAB       NEW\nYORK       ");
  EXPECT_EQ(platform::headless::Text(24, 1, 1), "1");
}

}  // namespace
