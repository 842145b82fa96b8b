// SPDX-License-Identifier: MIT
// Cell writes, attribute runs, reading back, block moves, attributes and detection.
#include <gtest/gtest.h>
#include "screen/Boxes.h"
#include "ScreenTestSupport.h"

namespace {

// Writes characters and attributes to the headless screen of 25 rows and 80 columns, both counted
// from 1, and reads the cells back. PrintAt and PaintCells get their position as arguments, while
// ReadScreen and MoveBlock take their area from a ScreenParams record that has to be filled in
// before the call. A fresh screen is blank with attribute 0x07, so the cells around a write show
// where it stopped.
class VideoTest : public ScreenTest {};

TEST_F(VideoTest, PrintAtWithAttributeZeroKeepsTheBarColours) {
  // Ten cells from column 10 end at column 19, so column 20 must still have 0x07.
  PaintCells(0, 5, 10, 0x70, 10);
  PrintAt("ABC", 5, 11, 0);
  EXPECT_EQ(hl::Text(5, 10, 5), " ABC ");
  for (int c = 10; c < 20; ++c) EXPECT_EQ(hl::AttrAt(5, c), 0x70) << "column " << c;
  EXPECT_EQ(hl::AttrAt(5, 20), 0x07);

  PrintAt("XY", 5, 11, 0x1F);
  EXPECT_EQ(hl::AttrAt(5, 11), 0x1F);
  EXPECT_EQ(hl::AttrAt(5, 12), 0x1F);
  EXPECT_EQ(hl::AttrAt(5, 13), 0x70);
}

TEST_F(VideoTest, PrintAtContinuesOnTheNextRowAndLeavesTheCursor) {
  // Puts the cursor well away from the text, so that a PrintAt that moved it would be noticed.
  LocateCursor(10, 10, false);
  PrintAt("XYZ", 1, 79, 0x07);
  EXPECT_EQ(hl::Text(1, 79, 2), "XY");
  EXPECT_EQ(hl::Text(2, 1, 1), "Z");
  EXPECT_EQ(platform::Video().cursorRow, 10);
  EXPECT_EQ(platform::Video().cursorCol, 10);
  // Past the last cell nothing is written, and nothing breaks.
  PrintAt("PQR", 25, 79, 0x07);
  EXPECT_EQ(hl::Text(25, 79, 2), "PQ");
  // Row 1 has XY in columns 79 and 80 from the first print. The blanks before them show that the R
  // did not come round to the top of the screen.
  EXPECT_EQ(hl::RowText(1).substr(0, 78), std::string(78, ' '));
}

TEST_F(VideoTest, PaintCellsOnlyOnPageZeroAndOnlyForACount) {
  PaintCells(1, 3, 1, 0x4F, 5);
  PaintCells(4, 3, 1, 0x4F, 5);
  PaintCells(-1, 3, 1, 0x4F, 5);
  PaintCells(0, 3, 1, 0x4F, 0);
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(hl::AttrAt(3, c), 0x07);
  PrintAt("HELLO", 3, 1, 0x07);
  // Three cells from column 2 are columns 2 to 4. Only their attributes change, so the text stays.
  PaintCells(0, 3, 2, 0x4F, 3);
  EXPECT_EQ(hl::Text(3, 1, 5), "HELLO");
  EXPECT_EQ(hl::AttrAt(3, 1), 0x07);
  EXPECT_EQ(hl::AttrAt(3, 2), 0x4F);
  EXPECT_EQ(hl::AttrAt(3, 4), 0x4F);
  EXPECT_EQ(hl::AttrAt(3, 5), 0x07);
}

TEST_F(VideoTest, ReadScreenModesAndTheCut) {
  PrintAt("0123456789", 4, 5, 0x1E);
  ScreenParams sp = Params();
  sp.top = 4;
  sp.left = 5;
  sp.transferCount = 10;
  // readMode picks what comes back: 1 the characters, 2 the attributes, 0 both in pairs with the
  // character first. transferCount counts cells, so ten cells in mode 0 give 20 bytes.
  sp.readMode = 1;
  EXPECT_EQ(ReadScreen(sp), "0123456789");
  sp.readMode = 2;
  EXPECT_EQ(ReadScreen(sp), std::string(10, '\x1E'));
  sp.readMode = 0;
  std::string pairs = ReadScreen(sp);
  ASSERT_EQ(pairs.size(), 20u);
  // The literal is split because a hex escape would also take in the digit 1 that follows it.
  EXPECT_EQ(pairs.substr(0, 4), "0\x1E" "1\x1E");
  sp.transferCount = 0;
  EXPECT_EQ(ReadScreen(sp), "");
  EXPECT_EQ(LastToolkitError(), 0);

  sp.top = 1;
  sp.left = 1;
  sp.transferCount = 1024;
  sp.readMode = 1;
  EXPECT_EQ(ReadScreen(sp).size(), 1024u);
  EXPECT_EQ(LastToolkitError(), 0);
  sp.readMode = 0;
  // 600 cells in pairs would be 1200 bytes, so the result is cut to 1024 and the cut is noted.
  sp.transferCount = 600;
  EXPECT_EQ(ReadScreen(sp).size(), 1024u);
  EXPECT_EQ(LastToolkitError(), -1);
}

// The mark at column 50 lies outside a block of columns 1 to 40, so a move that touches cells
// beside its block shows up.
void NumberRows(int first, int last) {
  for (int r = first; r <= last; ++r) {
    PrintAt("row " + std::to_string(r), r, 1, 0x07);
    PrintAt("keep", r, 50, 0x07);
  }
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

TEST_F(VideoTest, MoveBlockUpOneRowFillsTheBottomRow) {
  NumberRows(1, 25);
  ScreenParams& sp = Params();
  sp.top = 3;
  sp.bottom = 24;
  sp.left = 1;
  sp.right = 40;
  sp.transferCount = 1;
  sp.fillChar = 176;
  sp.fillAttr = 0x13;
  // Rows 3 to 24 land on rows 2 to 23, over the old row 2. Row 24 is left free and gets the fill
  // character and attribute, but only as far as column 40.
  MoveBlock(sp, 0);
  EXPECT_EQ(hl::Text(1, 1, 5), "row 1");
  for (int r = 2; r <= 23; ++r) {
    EXPECT_EQ(Trimmed(hl::Text(r, 1, 40)), "row " + std::to_string(r + 1));
    EXPECT_EQ(hl::Text(r, 50, 4), "keep");
  }
  EXPECT_EQ(hl::Text(24, 1, 40), std::string(40, '\xB0'));
  EXPECT_EQ(hl::AttrAt(24, 40), 0x13);
  EXPECT_EQ(hl::AttrAt(24, 41), 0x07);
  EXPECT_EQ(hl::Text(25, 1, 6), "row 25");
  // The record comes back unchanged, so the same call can be repeated, as the next test does.
  EXPECT_EQ(sp.top, 3);
  EXPECT_EQ(sp.bottom, 24);

  // A fill character of 0 gives blanks.
  sp.fillChar = 0;
  MoveBlock(sp, 0);
  EXPECT_EQ(hl::Text(24, 1, 40), std::string(40, ' '));
}

TEST_F(VideoTest, ElevenMovesBringABoxFromRow13ToRow2) {
  DrawBox(10, 30, 13, 22, 1, 0x07, 0x70, 0);
  ScreenParams& sp = Params();
  sp.top = 3;
  sp.bottom = 24;
  sp.left = 1;
  sp.right = 80;
  sp.transferCount = 1;
  sp.fillChar = 0;
  sp.fillAttr = 0x07;
  // The box's top goes from row 13 to 13 - 11 = 2 and its bottom from row 22 to 11. Each move
  // blanks row 24, and those blanks follow the box up.
  for (int i = 0; i < 11; ++i) MoveBlock(sp, 0);
  EXPECT_EQ(hl::Text(2, 10, 1), Ch(0xDA));
  EXPECT_EQ(hl::Text(11, 10, 1), Ch(0xC0));
  EXPECT_EQ(hl::Text(11, 30, 1), Ch(0xD9));
  EXPECT_EQ(hl::AttrAt(5, 20), 0x70);
  for (int r = 12; r <= 24; ++r) EXPECT_EQ(hl::RowText(r), std::string(80, ' ')) << r;
}

TEST_F(VideoTest, MoveBlockInEveryDirection) {
  // Directions 0, 1, 2 and 3 are up, down, left and right. Only the row or column that the block
  // leaves behind is filled.
  struct Case { int direction; const char* rows[5]; };
  // The block "ABC/DEF/GHI" at rows 2-4, columns 2-4, moved by one; '.' is the fill.
  const Case cases[] = {
      {0, {" ABC ", " DEF ", " GHI ", " ... ", "     "}},
      {1, {"     ", " ... ", " ABC ", " DEF ", " GHI "}},
      {2, {"     ", "ABC. ", "DEF. ", "GHI. ", "     "}},
      {3, {"     ", " .ABC", " .DEF", " .GHI", "     "}},
  };
  for (const Case& c : cases) {
    Fresh(true);
    PrintAt("ABC", 2, 2, 0x07);
    PrintAt("DEF", 3, 2, 0x07);
    PrintAt("GHI", 4, 2, 0x07);
    ScreenParams sp = Params();
    sp.top = 2;
    sp.bottom = 4;
    sp.left = 2;
    sp.right = 4;
    sp.transferCount = 1;
    sp.fillChar = '.';
    sp.fillAttr = 0x07;
    MoveBlock(sp, c.direction);
    for (int r = 0; r < 5; ++r)
      EXPECT_EQ(hl::Text(r + 1, 1, 5), c.rows[r]) << "direction " << c.direction << " row " << r + 1;
  }
}

TEST_F(VideoTest, MakeAttrTable) {
  struct Case { int fg, bg, attr; };
  // The low four bits of fg are the colour, and fg of 16 or more sets 0x80: 23 on 1 is 7 + 0x10 +
  // 0x80 = 0x97. Only the low three bits of bg count, so 9 acts as 1 and 4 on 9 gives 0x14.
  const Case cases[] = {{7, 0, 0x07}, {0, 7, 0x70}, {15, 1, 0x1F}, {23, 1, 0x97},
                        {31, 7, 0xFF}, {4, 9, 0x14}, {16, 0, 0x80}};
  for (const Case& c : cases) EXPECT_EQ(MakeAttr(c.fg, c.bg), c.attr) << c.fg << "," << c.bg;
}

TEST_F(VideoTest, DetectScreenFromTheTerminal) {
  struct Case {
    bool colour, mouse;
    uint16_t segment;
    int mode, flags, cursorStart, cursorEnd, buttons;
  };
  const Case cases[] = {{true, true, 0xB800, 3, 0x91, 6, 7, 2},
                        {false, false, 0xB000, 7, 0x02, 12, 13, 0}};
  for (const Case& c : cases) {
    Fresh(c.mouse);
    // Fresh() has already detected the screen once, before the colour was set, so the test detects
    // again into a record of its own.
    hl::SetColour(c.colour);
    ScreenParams sp;
    DetectScreen(sp);
    EXPECT_EQ(LastToolkitError(), 0);
    EXPECT_EQ(sp.videoSegment, c.segment);
    EXPECT_EQ(sp.videoMode, c.mode);
    EXPECT_EQ(sp.adapterFlags, c.flags);
    EXPECT_EQ(sp.cursorStart, c.cursorStart);
    EXPECT_EQ(sp.cursorEnd, c.cursorEnd);
    EXPECT_EQ(sp.rows, 25);
    EXPECT_EQ(sp.columns, 80);
    EXPECT_EQ(sp.snowFlag, 0);
    EXPECT_EQ(sp.mouseButtons, c.buttons);
    EXPECT_EQ(sp.memoryReserve % 32, 0);
    EXPECT_GE(sp.memoryReserve, 17000);
  }
}

}  // namespace
