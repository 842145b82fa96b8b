// SPDX-License-Identifier: MIT
// Boxes drawn straight over the screen: the frame styles, the interior, the drop shadow,
// and the solid highlight bar.
#include <array>
#include <cstdint>
#include <string>
#include "platform/Video.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Video.h"

namespace {

// TL, TR, BL, BR, top, left, bottom, right.
using FrameSet = std::array<uint8_t, 8>;
// The row is the box style and the columns follow the order of FramePart; changing one order
// without the other would mix up corners and sides.
constexpr std::array<FrameSet, 8> kFrameSets = {{
    {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
    {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3, 0xC4, 0xB3},
    {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA, 0xCD, 0xBA},
    {0xD5, 0xB8, 0xD4, 0xBE, 0xCD, 0xB3, 0xCD, 0xB3},
    {0xD6, 0xB7, 0xD3, 0xBD, 0xC4, 0xBA, 0xC4, 0xBA},
    {0xDB, 0xDB, 0xDB, 0xDB, 0xDF, 0xDD, 0xDC, 0xDE},
    {0xDC, 0xDC, 0xDF, 0xDF, 0xDC, 0xDD, 0xDF, 0xDE},
    {0xDB, 0xDB, 0xDB, 0xDB, 0xDF, 0xDB, 0xDC, 0xDB},
}};

enum FramePart { kTopLeft, kTopRight, kBottomLeft, kBottomRight, kTop, kLeft, kBottom, kRight };

// A style outside 0 to 7 is itself the character: its low byte serves for all eight parts, so 42
// draws the frame in asterisks.
FrameSet FrameFor(int style) {
  if (style >= 0 && style <= 7) return kFrameSets[style];
  FrameSet set;
  set.fill(static_cast<uint8_t>(static_cast<unsigned>(style) & 0xFF));
  return set;
}

std::string Ch(uint8_t c) { return std::string(1, static_cast<char>(c)); }

// A repeated run wider than the screen is not drawn.
std::string Run(uint8_t c, int count, int columns) {
  return count > columns ? std::string() : std::string(count, static_cast<char>(c));
}

// Columns and rows count from 1 and both ends are included.
struct Strip {
  int firstCol, lastCol, firstRow, lastRow;
};

// A strip that does not fit is dropped whole, not clipped. The last column and the last row count
// as outside, so on 80 by 25 nothing is painted for a strip reaching column 80 or row 25.
void PaintStrip(const Strip& s, int attr, int columns, int rows) {
  if (s.firstCol < 1 || s.firstRow < 1 || s.lastCol > columns - 1 || s.lastRow > rows - 1) return;
  for (int r = s.firstRow; r <= s.lastRow; ++r)
    PaintCells(0, r, s.firstCol, attr, s.lastCol - s.firstCol + 1);
}

// Directions 0 to 3 are below right, below left, above right and above left. For a box in columns
// 10 to 30 and rows 5 to 10, direction 0 with width 2 and height 1 paints columns 12 to 32 of row
// 11, then columns 31 to 32 of rows 6 to 11.
void DrawShadow(const ScreenParams& sp, int columns, int rows) {
  int dir = sp.shadowDirection, w = sp.shadowWidth, h = sp.shadowHeight;
  if (sp.shadowAttr == 0 || dir < 0 || dir > 3) return;
  if ((w == 0 && h == 0) || sp.left == sp.right) return;
  bool below = dir == 0 || dir == 1;
  bool rightSide = dir == 0 || dir == 2;
  // Without room above the box the side strip is left out too.
  if (!below && sp.top - h < 1) return;
  if (h > 0) {
    int dx = rightSide ? w : -w;
    Strip s{sp.left + dx, sp.right + dx, below ? sp.bottom + 1 : sp.top - h,
            below ? sp.bottom + h : sp.top - 1};
    PaintStrip(s, sp.shadowAttr, columns, rows);
  }
  if (w > 0 && sp.top != sp.bottom) {
    int dy = below ? h : -h;
    Strip s{rightSide ? sp.right + 1 : sp.left - w, rightSide ? sp.right + w : sp.left - 1,
            sp.top + dy, sp.bottom + dy};
    if (s.firstCol >= 1) PaintStrip(s, sp.shadowAttr, columns, rows);
  }
}

}  // namespace

// Draws from the parameters alone. Equal left and right give a single column, equal top and bottom
// just the top line; a screen size of 0 falls back to the platform's.
void DrawFrame(ScreenParams& sp) {
  const FrameSet f = FrameFor(sp.boxStyle);
  const int columns = sp.columns > 0 ? sp.columns : platform::kScreenCols;
  const int rows = sp.rows > 0 ? sp.rows : platform::kScreenRows;
  const int inner = sp.right > sp.left ? sp.right - sp.left - 1 : 0;
  const bool wide = sp.right != sp.left;
  const int border = sp.borderAttr;

  std::string top = Ch(f[kTopLeft]);
  if (wide) top += Run(f[kTop], inner, columns) + Ch(f[kTopRight]);
  PrintAt(top, sp.top, sp.left, border);

  if (sp.bottom != sp.top) {
    for (int r = sp.top + 1; r < sp.bottom; ++r) {
      PrintAt(Ch(f[kLeft]), r, sp.left, border);
      if (!wide) continue;
      // Fill attribute 0 leaves whatever stands inside the box untouched.
      if (sp.fillAttr != 0) PrintAt(Run(' ', inner, columns), r, sp.left + 1, sp.fillAttr);
      PrintAt(Ch(f[kRight]), r, sp.left + inner + 1, border);
    }
    if (sp.bottom > sp.top) {
      std::string bottom = Ch(f[kBottomLeft]);
      if (wide) bottom += Run(f[kBottom], inner, columns) + Ch(f[kBottomRight]);
      PrintAt(bottom, sp.bottom, sp.left, border);
    }
  }
  DrawShadow(sp, columns, rows);
}

// The values stay in the shared screen parameters after the call. Shadow direction, width and
// height are not set here, so a shadow uses those already there.
void DrawBox(int left, int right, int top, int bottom, int style, int borderAttr, int fillAttr,
             int shadowAttr) {
  ScreenParams& sp = Params();
  sp.left = static_cast<int16_t>(left);
  sp.right = static_cast<int16_t>(right);
  sp.top = static_cast<int16_t>(top);
  sp.bottom = static_cast<int16_t>(bottom);
  sp.boxStyle = static_cast<int16_t>(style);
  sp.borderAttr = static_cast<int16_t>(borderAttr);
  sp.fillAttr = static_cast<int16_t>(fillAttr);
  sp.shadowAttr = static_cast<int16_t>(shadowAttr);
  DrawFrame(sp);
}

// Border and interior share one attribute, so the frame merges into the bar.
void FillBar(int left, int right, int top, int bottom) {
  DrawBox(left, right, top, bottom, 0, Attrs().highlight, Attrs().highlight, 0);
}
