// SPDX-License-Identifier: MIT
// Direct writes into the cell array: strings, attribute runs, reading back, block moves,
// the border colour, attribute composition and the text cursor.
#include <algorithm>
#include "platform/Video.h"
#include "screen/ToolkitState.h"
#include "screen/Video.h"

namespace {

constexpr int kCellCount = platform::kScreenRows * platform::kScreenCols;

// Cells are addressed as in video memory: row-major, so a run past column 80 goes on at
// column 1 of the next row. Offsets outside the buffer are not written.
platform::Cell* CellAt(int offset) {
  if (offset < 0 || offset >= kCellCount) return nullptr;
  return &platform::Video().cells[offset / platform::kScreenCols][offset % platform::kScreenCols];
}

int OffsetOf(int row, int col) { return (row - 1) * platform::kScreenCols + (col - 1); }

void CopyCell(int fromRow, int fromCol, int toRow, int toCol) {
  platform::Video().cells[toRow - 1][toCol - 1] = platform::Video().cells[fromRow - 1][fromCol - 1];
}

void FillCell(int row, int col, uint8_t ch, uint8_t attr) {
  platform::Video().cells[row - 1][col - 1] = platform::Cell{ch, attr};
}

}  // namespace

void PrintAt(const std::string& text, int row, int col, int attr) {
  int offset = OffsetOf(row, col);
  for (char c : text) {
    if (platform::Cell* cell = CellAt(offset++)) {
      cell->ch = static_cast<uint8_t>(c);
      if (attr != 0) cell->attr = static_cast<uint8_t>(attr);
    }
  }
}

void PaintCells(int page, int row, int col, int attr, int count) {
  // Pages 1-3 are off-screen pages a terminal does not have: accepted, nothing to paint.
  if (page != 0 || count <= 0) return;
  int offset = OffsetOf(row, col);
  for (int i = 0; i < count; ++i) {
    if (platform::Cell* cell = CellAt(offset++)) cell->attr = static_cast<uint8_t>(attr);
  }
}

std::string ReadScreen(ScreenParams& sp) {
  std::string out;
  int count = sp.transferCount;
  if (count <= 0) return out;
  int offset = OffsetOf(sp.top, sp.left);
  for (int i = 0; i < count && static_cast<int>(out.size()) <= kToolkitMaxString; ++i) {
    const platform::Cell* cell = CellAt(offset++);
    char ch = cell ? static_cast<char>(cell->ch) : ' ';
    char attr = cell ? static_cast<char>(cell->attr) : 0;
    if (sp.readMode == 1) {
      out += ch;
    } else if (sp.readMode == 2) {
      out += attr;
    } else {
      out += ch;
      out += attr;
    }
  }
  CutToToolkitMax(out);
  return out;
}

void MoveBlock(ScreenParams& sp, int direction) {
  int top = std::max<int>(sp.top, 1), bottom = std::min<int>(sp.bottom, platform::kScreenRows);
  int left = std::max<int>(sp.left, 1), right = std::min<int>(sp.right, platform::kScreenCols);
  int n = sp.transferCount;
  if (n <= 0 || top > bottom || left > right) return;
  uint8_t fill = sp.fillChar == 0 ? ' ' : static_cast<uint8_t>(sp.fillChar);
  uint8_t fillAttr = static_cast<uint8_t>(sp.fillAttr);
  switch (direction) {
    case 0:  // up: rows leaving the screen above row 1 are dropped
      for (int r = top; r <= bottom; ++r)
        if (r - n >= 1)
          for (int c = left; c <= right; ++c) CopyCell(r, c, r - n, c);
      for (int r = std::max(top, bottom - n + 1); r <= bottom; ++r)
        for (int c = left; c <= right; ++c) FillCell(r, c, fill, fillAttr);
      break;
    case 1:  // down
      for (int r = bottom; r >= top; --r)
        if (r + n <= platform::kScreenRows)
          for (int c = left; c <= right; ++c) CopyCell(r, c, r + n, c);
      for (int r = top; r <= std::min(bottom, top + n - 1); ++r)
        for (int c = left; c <= right; ++c) FillCell(r, c, fill, fillAttr);
      break;
    case 2:  // left
      for (int c = left; c <= right; ++c)
        if (c - n >= 1)
          for (int r = top; r <= bottom; ++r) CopyCell(r, c, r, c - n);
      for (int c = std::max(left, right - n + 1); c <= right; ++c)
        for (int r = top; r <= bottom; ++r) FillCell(r, c, fill, fillAttr);
      break;
    case 3:  // right
      for (int c = right; c >= left; --c)
        if (c + n <= platform::kScreenCols)
          for (int r = top; r <= bottom; ++r) CopyCell(r, c, r, c + n);
      for (int c = left; c <= std::min(right, left + n - 1); ++c)
        for (int r = top; r <= bottom; ++r) FillCell(r, c, fill, fillAttr);
      break;
    default:
      break;
  }
}

// A terminal has no overscan border: the colour is accepted and has nothing to set.
void SetBorderColour(int colour) {}

int MakeAttr(int fg, int bg) { return (fg & 15) | (((bg & 7) | ((fg & 16) / 2)) * 16); }

void LocateCursor(int row, int col, bool visible) {
  platform::VideoMemory& v = platform::Video();
  v.cursorRow = row;
  v.cursorCol = col;
  v.cursorVisible = visible;
}

void HideCursor() { platform::Video().cursorVisible = false; }

void SetCursorShape(int start, int end) {
  platform::Video().cursorStart = start;
  platform::Video().cursorEnd = end;
}

void ClearScreen(int attr) {
  for (auto& row : platform::Video().cells)
    for (auto& cell : row) cell = platform::Cell{' ', static_cast<uint8_t>(attr)};
}
