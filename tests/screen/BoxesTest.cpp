// SPDX-License-Identifier: MIT
// Boxes: frame styles, the odd shapes, the interior, the shadow rules; the progress panel.
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>
#include "screen/Boxes.h"
#include "ScreenTestSupport.h"

namespace {

// Draws frames, filled bars and the progress panel on the test screen, then reads characters and
// attributes back cell by cell. The drawing calls take a rectangle as left, right, top, bottom,
// while the hl readers take the row first and then the column, both counted from 1. ShadowCells
// scans the screen for one attribute value, so the shadow tests can compare complete sets of
// cells. The looped cases call Fresh first, because screen contents and settings would otherwise
// carry over from the case before.
class BoxesTest : public ScreenTest {
 protected:
  // ShadowCells recognises a shadow by its attribute alone, so this value must differ from the
  // 0x07 and 0x70 that the shadow tests use for frame and fill.
  static constexpr int kShadow = 0x08;
  // Cells whose attribute is the shadow's, as "row,col" texts.
  static std::vector<std::string> ShadowCells() {
    std::vector<std::string> out;
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c)
        if (hl::AttrAt(r, c) == kShadow) out.push_back(std::to_string(r) + "," + std::to_string(c));
    return out;
  }
};

TEST_F(BoxesTest, EveryStyleDrawsItsEightCharacters) {
  struct Case { int style; uint8_t tl, tr, bl, br, top, left, bottom, right; };
  // Styles 0 to 7 pick a set of characters. In the last two rows the style is itself the character
  // code for the whole frame: 219 is 0xDB, and -36 has the low byte 256 - 36 = 220, which is 0xDC.
  const Case cases[] = {
      {0, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
      {1, 0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3, 0xC4, 0xB3},
      {2, 0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA, 0xCD, 0xBA},
      {3, 0xD5, 0xB8, 0xD4, 0xBE, 0xCD, 0xB3, 0xCD, 0xB3},
      {4, 0xD6, 0xB7, 0xD3, 0xBD, 0xC4, 0xBA, 0xC4, 0xBA},
      {5, 0xDB, 0xDB, 0xDB, 0xDB, 0xDF, 0xDD, 0xDC, 0xDE},
      {6, 0xDC, 0xDC, 0xDF, 0xDF, 0xDC, 0xDD, 0xDF, 0xDE},
      {7, 0xDB, 0xDB, 0xDB, 0xDB, 0xDF, 0xDB, 0xDC, 0xDB},
      {219, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB},
      {-36, 0xDC, 0xDC, 0xDC, 0xDC, 0xDC, 0xDC, 0xDC, 0xDC},   // low byte of the value
  };
  for (const Case& c : cases) {
    Fresh(true);
    // Columns 10 to 14 and rows 5 to 8 leave an interior of three columns by two rows, which is
    // why the edges below are three characters long and the side rows are 6 and 7.
    DrawBox(10, 14, 5, 8, c.style, 0x1E, 0x70, 0);
    std::string s = "style " + std::to_string(c.style);
    EXPECT_EQ(hl::Text(5, 10, 5), Ch(c.tl) + std::string(3, c.top) + Ch(c.tr)) << s;
    for (int r = 6; r <= 7; ++r)
      EXPECT_EQ(hl::Text(r, 10, 5), Ch(c.left) + "   " + Ch(c.right)) << s;
    EXPECT_EQ(hl::Text(8, 10, 5), Ch(c.bl) + std::string(3, c.bottom) + Ch(c.br)) << s;
    // The two attributes are told apart by place: the corners carry the frame's 0x1E and an
    // interior cell carries the fill's 0x70.
    EXPECT_EQ(hl::AttrAt(5, 10), 0x1E) << s;
    EXPECT_EQ(hl::AttrAt(6, 12), 0x70) << s;
    EXPECT_EQ(hl::AttrAt(8, 14), 0x1E) << s;
  }
}

TEST_F(BoxesTest, OneColumnOneRowAndTwoRowBoxes) {
  // With left equal to right only the left edge is drawn: its two corners with the verticals
  // between them. Column 11 stays blank, and no shadow appears although one is asked for.
  DrawBox(10, 10, 5, 8, 1, 0x07, 0x70, kShadow);
  EXPECT_EQ(hl::Text(5, 10, 2), Ch(0xDA) + " ");
  EXPECT_EQ(hl::Text(6, 10, 1), Ch(0xB3));
  EXPECT_EQ(hl::Text(7, 10, 1), Ch(0xB3));
  EXPECT_EQ(hl::Text(8, 10, 1), Ch(0xC0));
  EXPECT_TRUE(ShadowCells().empty());

  Fresh(true);
  // With top equal to bottom only the top edge is drawn, and row 6 stays empty, so there is
  // neither a bottom edge nor a shadow below.
  DrawBox(10, 15, 5, 5, 2, 0x07, 0x70, kShadow);
  EXPECT_EQ(hl::Text(5, 10, 6), Ch(0xC9) + std::string(4, '\xCD') + Ch(0xBB));
  EXPECT_EQ(hl::RowText(6), std::string(80, ' '));
  EXPECT_EQ(hl::AttrAt(5, 12), 0x07);

  Fresh(true);
  PrintAt("inside", 6, 11, 0x07);
  // Two rows leave no interior: the bottom edge on row 6 directly follows the top edge and
  // overwrites the text printed there.
  DrawBox(10, 15, 5, 6, 1, 0x07, 0x70, 0);
  EXPECT_EQ(hl::Text(5, 10, 6), Ch(0xDA) + std::string(4, '\xC4') + Ch(0xBF));
  EXPECT_EQ(hl::Text(6, 10, 6), Ch(0xC0) + std::string(4, '\xC4') + Ch(0xD9));
}

TEST_F(BoxesTest, FillAttributeZeroKeepsTheInterior) {
  PrintAt("TEXT", 6, 12, 0x4E);
  // A fill attribute of 0 means no fill. The interior is columns 11 to 19, so TEXT at column 12
  // comes back with one blank before it and four after, still in its own 0x4E.
  DrawBox(10, 20, 5, 7, 3, 0x07, 0, 0);
  EXPECT_EQ(hl::Text(6, 10, 11), Ch(0xB3) + " TEXT    " + Ch(0xB3));
  EXPECT_EQ(hl::AttrAt(6, 12), 0x4E);
  EXPECT_EQ(hl::AttrAt(6, 11), 0x07);
}

TEST_F(BoxesTest, FillBarIsAUniformHighlightRectangle) {
  // The twelve characters cover columns 5 to 16 and the bar ends at column 14, so exactly two of
  // them must survive on its right.
  PrintAt("XXXXXXXXXXXX", 9, 5, 0x07);
  Attrs().highlight = 0x3F;
  FillBar(5, 14, 8, 10);
  for (int r = 8; r <= 10; ++r) {
    EXPECT_EQ(hl::Text(r, 5, 10), std::string(10, ' ')) << r;
    for (int c = 5; c <= 14; ++c) EXPECT_EQ(hl::AttrAt(r, c), 0x3F) << r << "," << c;
  }
  EXPECT_EQ(hl::Text(9, 15, 2), "XX");
  EXPECT_TRUE(ShadowCells().empty());
}

TEST_F(BoxesTest, ShadowRulesWithTheProgramSettings) {
  struct Case {
    int left, right, top, bottom;
    std::vector<std::string> cells;
  };
  // Lists the cells of one row from firstCol to lastCol, both included, in the same text form that
  // ShadowCells returns.
  auto Strip = [](int row, int firstCol, int lastCol) {
    std::vector<std::string> v;
    for (int c = firstCol; c <= lastCol; ++c) v.push_back(std::to_string(row) + "," + std::to_string(c));
    return v;
  };
  // The shadow lies two columns to the right and one row down. For columns 12 to 68 and rows 10 to
  // 13, that gives columns 69 and 70 on rows 11 to 13, and row 14 from column 14 to column 70.
  std::vector<std::string> example = Strip(11, 69, 70);
  for (int r = 12; r <= 13; ++r) {
    auto s = Strip(r, 69, 70);
    example.insert(example.end(), s.begin(), s.end());
  }
  auto bottomStrip = Strip(14, 14, 70);
  example.insert(example.end(), bottomStrip.begin(), bottomStrip.end());
  std::vector<std::string> at23 = Strip(24, 12, 32);
  for (int r = 21; r <= 23; ++r) {
    auto s = Strip(r, 31, 32);
    at23.insert(at23.end(), s.begin(), s.end());
  }
  std::vector<std::string> at77 = Strip(2, 78, 79);
  auto bottom77 = Strip(3, 3, 79);
  at77.insert(at77.end(), bottom77.begin(), bottom77.end());

  // A shadow is drawn completely or not at all. A right edge of 77 reaches 77 + 2 = 79 and is
  // accepted, while 78 would reach 80. A bottom edge of 23 reaches row 24, while 24 would reach
  // row 25.
  const Case cases[] = {
      {12, 68, 10, 13, example},
      {1, 77, 1, 2, at77},   // reaches column 79: still drawn
      {1, 78, 1, 2, {}},     // would reach column 80
      {10, 30, 20, 24, {}},  // would reach row 25
      {10, 30, 20, 23, at23},  // both strips end on row 24
  };
  for (const Case& c : cases) {
    Fresh(true);
    DrawBox(c.left, c.right, c.top, c.bottom, 1, 0x07, 0x70, kShadow);
    auto got = ShadowCells();
    std::vector<std::string> want = c.cells;
    // The expected cells are built strip by strip and the found ones row by row. Sorting both as
    // text makes the comparison independent of that order.
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << c.left << ".." << c.right << " x " << c.top << ".." << c.bottom;
  }
}

TEST_F(BoxesTest, ShadowKeepsCharactersAndFollowsTheDirection) {
  PrintAt("under", 9, 13, 0x07);
  ScreenParams& sp = Params();
  // The offsets are now two columns left and one row up, so the box at columns 10 to 20 and rows 5
  // to 8 casts its shadow at columns 8 to 18 and rows 4 to 7.
  sp.shadowDirection = 3;   // above and to the left
  DrawBox(10, 20, 5, 8, 1, 0x07, 0x70, kShadow);
  EXPECT_EQ(hl::AttrAt(4, 8), kShadow);    // horizontal strip: row 4, columns 8-18
  EXPECT_EQ(hl::AttrAt(4, 18), kShadow);
  EXPECT_EQ(hl::AttrAt(4, 19), 0x07);
  EXPECT_EQ(hl::AttrAt(4, 9), kShadow);
  EXPECT_EQ(hl::AttrAt(7, 8), kShadow);    // vertical strip: columns 8-9, rows 4-7
  EXPECT_EQ(hl::AttrAt(8, 9), 0x07);

  Fresh(true);
  Params().shadowDirection = 2;
  DrawBox(10, 20, 1, 4, 1, 0x07, 0x70, kShadow);   // a strip above row 1: no shadow at all
  EXPECT_TRUE(ShadowCells().empty());

  // Fresh has to bring back the usual shadow direction here. With direction 2 still set, the strip
  // would lie above the box and row 9 would keep its attribute.
  Fresh(true);
  PrintAt("under", 9, 13, 0x07);
  DrawBox(10, 20, 5, 8, 1, 0x07, 0x70, kShadow);
  // Row 9 is one below the box and the strip covers columns 12 to 22. The text there keeps its
  // characters and only changes its attribute.
  EXPECT_EQ(hl::Text(9, 13, 5), "under");
  EXPECT_EQ(hl::AttrAt(9, 13), kShadow);
}

TEST_F(BoxesTest, ProgressCellsTable) {
  struct Case { int first, last, current, cells; };
  // The counts fit 51 * current / last, with halves rounded to the even number: 100 of 200 is 25.5
  // and gives 26, 1 of 6 is 8.5 and gives 8, 1 of 4 is 12.75 and gives 13. A current value beyond
  // last stops at 51.
  const Case cases[] = {{1, 200, 100, 26}, {1, 200, 200, 51}, {1, 200, 350, 51},
                        {1, 200, 0, 0},    {1, 4, 1, 13},     {1, 2, 1, 26}, {1, 6, 1, 8}};
  for (const Case& c : cases) {
    Fresh(true);
    // With false the panel is not drawn, so everything right of the bar is blank and the cells can
    // be counted exactly.
    bool firstCall = false;
    ShowProgress(c.first, c.last, c.current, 10, firstCall);
    std::string row = hl::Text(11, 15, 60);
    EXPECT_EQ(row, std::string(c.cells, '\xB2') + std::string(60 - c.cells, ' '))
        << c.current << " of " << c.first << ".." << c.last;
    EXPECT_TRUE(platform::Video().cursorVisible);
    EXPECT_EQ(platform::Video().cursorRow, 11);
    // The bar starts at column 15, so this is its last filled cell. With no cells filled the
    // cursor stands at column 14, just before the bar.
    EXPECT_EQ(platform::Video().cursorCol, c.cells + 14);
  }
}

TEST_F(BoxesTest, FirstProgressCallDrawsThePanelAndLaterCallsTheBar) {
  Attrs().highlight = 0x70;
  bool firstCall = true;
  // The first call draws the panel and clears the flag but leaves out the bar: 20 of 200 would
  // fill five cells, yet the scale below is still complete.
  ShowProgress(1, 200, 20, 10, firstCall);
  EXPECT_FALSE(firstCall);
  EXPECT_EQ(hl::Text(10, 12, 1), Ch(0xD5));
  EXPECT_EQ(hl::Text(13, 68, 1), Ch(0xBE));
  EXPECT_EQ(hl::Text(11, 15, 51), Ch(0xC3) + std::string(49, '\xC1') + Ch(0xB4));
  EXPECT_EQ(hl::Text(12, 15, 52), "0%   10   20   30   40   50   60   70   80  90  100%");
  EXPECT_EQ(hl::AttrAt(12, 20), 0x70);
  EXPECT_EQ(hl::AttrAt(14, 14), 7);   // the shadow

  ShowProgress(1, 200, 100, 10, firstCall);
  // The bar overwrites the scale from the left. After 26 filled cells the next tick mark is still
  // visible.
  EXPECT_EQ(hl::Text(11, 15, 27), std::string(26, '\xB2') + Ch(0xC1));
  EXPECT_EQ(hl::AttrAt(11, 15), 0x70);
}

}  // namespace
