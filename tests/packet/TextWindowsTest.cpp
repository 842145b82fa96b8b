// SPDX-License-Identifier: MIT
// The text windows: status codes, control characters, the wrap at the right limit, scrolling,
// the cursor and the bell modes.
#include <gtest/gtest.h>
#include <string>
#include "packet/TextWindows.h"
#include "platform/Headless.h"
#include "platform/Video.h"

namespace {

namespace hl = platform::headless;

// Defines windows on the headless screen, prints into them and reads back cells, attributes,
// cursor and tones. WinDefine takes the window, the page, then top, left, bottom and right,
// counted from 1. Most windows use 81 as their right limit, one past the screen, so that a full
// line of 80 characters does not wrap by itself. Each window keeps its own position and colour
// between calls, which is why WinReset has to run before every test.
class TextWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hl::Reset();
    WinReset();
  }
  // ASSERT_EQ returns from the function it stands in, so this helper has to be void and hands the
  // position back by reference.
  static void Where(int window, int& row, int& col) { ASSERT_EQ(WinWhere(window, row, col), 0); }
};

TEST_F(TextWindowsTest, StatusCodes) {
  // Windows 1 and 2 and pages 0 to 3 are valid. A bad window number gives -1 and a bad page -10.
  struct Case { int window, page, expected; };
  const Case cases[] = {{0, 0, -1}, {3, 0, -1}, {-1, 0, -1}, {1, 4, -10}, {2, -1, -10},
                        {1, 0, 0}, {2, 3, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(WinDefine(c.window, c.page, 2, 1, 24, 81), c.expected) << c.window << "/" << c.page;
  EXPECT_EQ(WinColour(3, 0x70), -1);
  EXPECT_EQ(WinPrint(0, "x"), -1);
  int row = 0, col = 0;
  EXPECT_EQ(WinWhere(5, row, col), -1);
  EXPECT_EQ(WinLocate(-2, 1, 1), -1);
}

TEST_F(TextWindowsTest, PrintingIntoAnUndefinedWindowWritesNothing) {
  // A valid number whose window was never defined has its own code, -11, apart from the -1 for a
  // bad number.
  EXPECT_EQ(WinPrint(1, "HELLO"), -11);
  EXPECT_EQ(WinPrint(2, "HELLO"), -11);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(hl::RowText(r), std::string(80, ' ')) << r;
}

TEST_F(TextWindowsTest, ControlCharacters) {
  struct Case { const char* name; std::string text; std::string row5; int col; };
  // The strings with \x00 are given their length, since they would otherwise end at the NUL. In
  // the tab case A is in column 1, B in 9 and C in 17, which leaves the cursor in 18.
  const Case cases[] = {
      {"carriage return overwrites", "AB\rC", "CB", 2},
      {"backspace moves left without erasing", "ABC\b\bx", "AxC", 3},
      {"backspace in the left column does nothing", "\bA\b\b\bZ", "Z", 2},
      {"codes 0-6 and 11 are written as characters", std::string("\x01\x02\x0B\x00", 4) + "Q",
       std::string("\x01\x02\x0B\x00Q", 5), 6},
      {"tab to the next stop of eight", "A\tB\tC", "A       B       C", 18},
      {"escape is a character", "\x1B[2J", "\x1B[2J", 5},
  };
  for (const Case& c : cases) {
    // The cases share one test, so screen and windows are cleared by hand before each.
    SetUp();
    ASSERT_EQ(WinDefine(1, 0, 5, 1, 10, 81), 0);
    EXPECT_EQ(WinPrint(1, c.text), 0) << c.name;
    EXPECT_EQ(hl::RowText(5).substr(0, c.row5.size()), c.row5) << c.name;
    EXPECT_EQ(hl::RowText(5).substr(c.row5.size()), std::string(80 - c.row5.size(), ' ')) << c.name;
    int row = 0, col = 0;
    Where(1, row, col);
    EXPECT_EQ(row, 5) << c.name;
    EXPECT_EQ(col, c.col) << c.name;
  }
}

TEST_F(TextWindowsTest, TabPastTheRightColumnStartsANewLine) {
  ASSERT_EQ(WinDefine(1, 0, 3, 11, 6, 30), 0);
  // Seventeen characters from column 11 leave the cursor in 28. The next tab stop lies past the
  // limit of 30, so Y goes to the left column of the next row.
  WinPrint(1, std::string(17, 'x') + "\tY");
  EXPECT_EQ(hl::Text(4, 11, 1), "Y");
  int row = 0, col = 0;
  Where(1, row, col);
  EXPECT_EQ(row, 4);
  EXPECT_EQ(col, 12);
}

TEST_F(TextWindowsTest, LineFeedKeepsTheColumnAndScrollsOnTheBottomRow) {
  ASSERT_EQ(WinDefine(1, 0, 20, 1, 25, 81), 0);
  ASSERT_EQ(WinColour(1, 0x70), 0);
  // The cell array counts from 0, so index 18 is screen row 19, directly above the window.
  for (int c = 0; c < 6; ++c) platform::Video().cells[18][c].ch = static_cast<uint8_t>("ABOVE!"[c]);
  WinPrint(1, "one\ntwo");
  EXPECT_EQ(hl::Text(20, 1, 3), "one");
  EXPECT_EQ(hl::Text(21, 4, 3), "two");
  // "two" ended on row 21 in column 7. Four line feeds reach row 25 and the fifth scrolls, which
  // moves "two" up to row 20 while the column stays 7.
  WinPrint(1, "\n\n\n\n\nlast");   // the fifth line feed is on row 25
  EXPECT_EQ(hl::Text(20, 4, 3), "two");
  EXPECT_EQ(hl::Text(25, 7, 4), "last");
  EXPECT_EQ(hl::RowText(24), std::string(80, ' '));
  EXPECT_EQ(hl::AttrAt(25, 1), 0x70) << "a scrolled-in line takes the window's attribute";
  EXPECT_EQ(hl::AttrAt(20, 5), 0x70);
  EXPECT_EQ(hl::Text(19, 1, 6), "ABOVE!") << "nothing outside the window moves";
  EXPECT_EQ(platform::Video().cursorRow, 25);
  EXPECT_EQ(platform::Video().cursorCol, 11);
}

TEST_F(TextWindowsTest, EightyCharacterLinesMakeNoBlankLines) {
  ASSERT_EQ(WinDefine(2, 0, 2, 1, 24, 81), 0);
  std::string a(80, 'a'), b(80, 'b');
  // After 80 characters the cursor waits in column 81 of the same row, so CR LF moves down one row
  // only. A wrap at column 80 would add a blank line.
  WinPrint(2, a + "\r\n" + b + "\r\n");
  EXPECT_EQ(hl::RowText(2), a);
  EXPECT_EQ(hl::RowText(3), b);
  int row = 0, col = 0;
  Where(2, row, col);
  EXPECT_EQ(row, 4);
  EXPECT_EQ(col, 1);
}

TEST_F(TextWindowsTest, TheEightyFirstCharacterLandsInTheNextRowBeforeTheWrap) {
  ASSERT_EQ(WinDefine(2, 0, 2, 1, 24, 81), 0);
  // Column 81 of row 2 is the same screen cell as column 1 of row 3. Z is written there first,
  // then the wrap puts the cursor on that very cell.
  WinPrint(2, std::string(80, 'a') + "Z");
  EXPECT_EQ(hl::Text(3, 1, 1), "Z");
  int row = 0, col = 0;
  Where(2, row, col);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(col, 1);
  WinPrint(2, "q");   // the next character writes over it
  EXPECT_EQ(hl::Text(3, 1, 2), "q ");
}

TEST_F(TextWindowsTest, WrapInANarrowWindowHappensAfterTheLastColumn) {
  ASSERT_EQ(WinDefine(1, 0, 3, 5, 4, 8), 0);
  WinPrint(1, "ABCD");
  int row = 0, col = 0;
  Where(1, row, col);
  EXPECT_EQ(row, 4);
  EXPECT_EQ(col, 5);
  // EFGH fills the bottom row and the wrap scrolls it up over ABCD, so IJ starts a cleared row.
  WinPrint(1, "EFGHIJ");   // wraps on the bottom row: scrolls
  EXPECT_EQ(hl::Text(3, 5, 4), "EFGH");
  EXPECT_EQ(hl::Text(4, 5, 4), "IJ  ");
  EXPECT_EQ(hl::Text(3, 9, 1), " ");
}

TEST_F(TextWindowsTest, FormFeedClearsTheWindowOnly) {
  ASSERT_EQ(WinDefine(1, 0, 3, 5, 4, 8), 0);
  // A marker just left of the window shows whether clearing reaches beyond its edge.
  platform::Video().cells[2][3].ch = '|';   // row 3, column 4, outside
  WinPrint(1, "ABCDEF\fX");
  EXPECT_EQ(hl::Text(3, 4, 6), "|X    ");
  EXPECT_EQ(hl::Text(4, 5, 4), "    ");
}

TEST_F(TextWindowsTest, LocateClampsIntoTheWindowAndMovesTheCursor) {
  ASSERT_EQ(WinDefine(2, 0, 2, 1, 24, 81), 0);
  struct Case { int row, col, wantRow, wantCol; };
  // Column 81 is a legal position inside the window, but the screen has 80 columns, so the visible
  // cursor is held at 80.
  const Case cases[] = {{0, 0, 2, 1}, {30, 90, 24, 81}, {12, 40, 12, 40}, {1, 81, 2, 81}};
  for (const Case& c : cases) {
    ASSERT_EQ(WinLocate(2, c.row, c.col), 0);
    int row = 0, col = 0;
    Where(2, row, col);
    EXPECT_EQ(row, c.wantRow) << c.row << "," << c.col;
    EXPECT_EQ(col, c.wantCol) << c.row << "," << c.col;
    EXPECT_EQ(platform::Video().cursorRow, c.wantRow);
    EXPECT_EQ(platform::Video().cursorCol, std::min(c.wantCol, 80));
  }
}

TEST_F(TextWindowsTest, TheTwoWindowsKeepTheirOwnCursorAndColour) {
  ASSERT_EQ(WinDefine(1, 0, 20, 1, 25, 81), 0);
  ASSERT_EQ(WinDefine(2, 0, 2, 1, 10, 81), 0);
  WinColour(1, 0x1E);
  WinPrint(1, "mon");
  WinPrint(2, "term");
  WinPrint(1, "itor");
  EXPECT_EQ(hl::Text(20, 1, 7), "monitor");
  EXPECT_EQ(hl::Text(2, 1, 4), "term");
  EXPECT_EQ(hl::AttrAt(20, 1), 0x1E);
  // Window 2 was given no colour and must keep the default 0x07 despite the change to window 1.
  EXPECT_EQ(hl::AttrAt(2, 1), 0x07);
}

TEST_F(TextWindowsTest, PagesOtherThanZeroAreNotOnTheScreen) {
  hl::SetColour(true);
  ASSERT_EQ(WinDefine(1, 2, 1, 1, 5, 81), 0);
  WinPrint(1, "hidden");
  EXPECT_EQ(hl::RowText(1), std::string(80, ' '));
  // A monochrome adapter has only page 0.
  hl::SetColour(false);
  // Page 2 is still accepted here, but the text lands on the visible page.
  ASSERT_EQ(WinDefine(1, 2, 1, 1, 5, 81), 0);
  WinPrint(1, "shown");
  EXPECT_EQ(hl::Text(1, 1, 5), "shown");
}

TEST_F(TextWindowsTest, BellModes) {
  ASSERT_EQ(WinDefine(1, 0, 20, 1, 25, 81), 0);
  WinPrint(1, "a\ab");
  ASSERT_EQ(hl::Tones().size(), 2u) << "the start mode plays two tones";
  EXPECT_EQ(hl::Tones()[0].hertz, 311);
  EXPECT_EQ(hl::Tones()[1].hertz, 117);
  EXPECT_EQ(hl::Text(20, 1, 3), "ab ") << "the bell does not move the cursor";

  hl::ClearTones();
  // Mode 0 plays one tone and 0xFF none, against two in the start mode.
  SetBellMode(0);
  WinPrint(1, "\a");
  EXPECT_EQ(hl::Tones().size(), 1u);

  hl::ClearTones();
  SetBellMode(0xFF);
  WinPrint(1, "\a\a");
  EXPECT_TRUE(hl::Tones().empty());
}

// Bells from the air cost no time: a text rings one bell however many it holds, and the
// window returns without waiting for the tone.
TEST_F(TextWindowsTest, ManyBellsRingOnceAndTakeNoTime) {
  ASSERT_EQ(WinDefine(1, 0, 20, 1, 25, 81), 0);
  for (int mode : {0, 1}) {
    for (int bells : {1, 100, 1024}) {
      SetBellMode(mode);
      hl::ClearTones();
      // The clock is virtual, so an exact match proves that printing waited for nothing.
      const int64_t before = hl::NowMs();
      WinPrint(1, "x" + std::string(static_cast<size_t>(bells), '\a') + "y");
      EXPECT_EQ(hl::NowMs(), before) << bells << " bells, mode " << mode;
      EXPECT_EQ(hl::Tones().size(), mode == 0 ? 1u : 2u) << bells << " bells, mode " << mode;
    }
  }
  hl::ClearTones();
  // The loop ended in mode 1, hence two tones. The limit of one bell holds for a single WinPrint
  // call and must not carry over.
  WinPrint(1, "\a");
  EXPECT_EQ(hl::Tones().size(), 2u) << "the next text rings again";
}

}  // namespace
