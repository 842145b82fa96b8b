// SPDX-License-Identifier: MIT
// The "screen device": a teletype writer over the cell array that prints at the cursor,
// wraps at column 80 and scrolls the whole screen at row 25.
#include "platform/Video.h"
#include "screen/Attributes.h"
#include "screen/Video.h"

namespace {

// A character written in column 80 leaves the wrap pending, as a terminal does, so that a
// full 80-character line followed by CR LF takes one row, not two.
bool wrapPending = false;

void ScrollUp() {
  platform::VideoMemory& v = platform::Video();
  for (int r = 1; r < platform::kScreenRows; ++r)
    for (int c = 0; c < platform::kScreenCols; ++c) v.cells[r - 1][c] = v.cells[r][c];
  for (auto& cell : v.cells[platform::kScreenRows - 1])
    cell = platform::Cell{' ', Attrs().normal};
}

void NewLine() {
  platform::VideoMemory& v = platform::Video();
  v.cursorCol = 1;
  if (v.cursorRow >= platform::kScreenRows) {
    v.cursorRow = platform::kScreenRows;
    ScrollUp();
  } else {
    ++v.cursorRow;
  }
}

}  // namespace

void ScreenDevicePrint(const std::string& text) {
  platform::VideoMemory& v = platform::Video();
  if (v.cursorRow < 1 || v.cursorRow > platform::kScreenRows) v.cursorRow = 1;
  if (v.cursorCol < 1 || v.cursorCol > platform::kScreenCols) v.cursorCol = 1;
  for (char c : text) {
    if (c == '\r') {
      v.cursorCol = 1;
      wrapPending = false;
    } else if (c == '\n') {
      int col = v.cursorCol;
      NewLine();
      v.cursorCol = col;
      wrapPending = false;
    } else {
      if (wrapPending) {
        NewLine();
        wrapPending = false;
      }
      v.cells[v.cursorRow - 1][v.cursorCol - 1] =
          platform::Cell{static_cast<uint8_t>(c), Attrs().normal};
      if (v.cursorCol < platform::kScreenCols)
        ++v.cursorCol;
      else
        wrapPending = true;
    }
  }
}

void ScreenDeviceLocate(int row, int col) {
  platform::VideoMemory& v = platform::Video();
  v.cursorRow = row < 1 ? 1 : (row > platform::kScreenRows ? platform::kScreenRows : row);
  v.cursorCol = col < 1 ? 1 : (col > platform::kScreenCols ? platform::kScreenCols : col);
  wrapPending = false;
}
