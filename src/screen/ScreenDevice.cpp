// SPDX-License-Identifier: MIT
// The "screen device": a teletype writer over the cell array that prints at the cursor,
// wraps after column 80 and scrolls the whole screen at row 25, as the console does.
#include "platform/Video.h"
#include "screen/Attributes.h"
#include "screen/Video.h"

namespace {

void ScrollUp() {
  platform::VideoMemory& v = platform::Video();
  for (int r = 1; r < platform::kScreenRows; ++r)
    for (int c = 0; c < platform::kScreenCols; ++c) v.cells[r - 1][c] = v.cells[r][c];
  for (auto& cell : v.cells[platform::kScreenRows - 1])
    cell = platform::Cell{' ', Attrs().normal};
}

void LineFeed() {
  platform::VideoMemory& v = platform::Video();
  if (v.cursorRow >= platform::kScreenRows) {
    v.cursorRow = platform::kScreenRows;
    ScrollUp();
  } else {
    ++v.cursorRow;
  }
}

void PutGlyph(char c) {
  platform::VideoMemory& v = platform::Video();
  v.cells[v.cursorRow - 1][v.cursorCol - 1] =
      platform::Cell{static_cast<uint8_t>(c), Attrs().normal};
  if (++v.cursorCol > platform::kScreenCols) {
    v.cursorCol = 1;
    LineFeed();
  }
}

void KeepCursorOnScreen() {
  platform::VideoMemory& v = platform::Video();
  if (v.cursorRow < 1 || v.cursorRow > platform::kScreenRows) v.cursorRow = 1;
  if (v.cursorCol < 1 || v.cursorCol > platform::kScreenCols) v.cursorCol = 1;
}

}  // namespace

// A character written in column 80 moves the cursor to the start of the next line at once,
// so 80-character lines written without line ends follow each other row by row.
void ScreenDevicePrint(const std::string& text) {
  platform::VideoMemory& v = platform::Video();
  KeepCursorOnScreen();
  for (char c : text) {
    if (c == '\r') {
      v.cursorCol = 1;
    } else if (c == '\n') {
      LineFeed();
    } else {
      PutGlyph(c);
    }
  }
}

void ScreenDeviceWrite(const std::string& data) {
  KeepCursorOnScreen();
  for (char c : data) PutGlyph(c);
}

void ScreenDeviceLocate(int row, int col) {
  platform::VideoMemory& v = platform::Video();
  v.cursorRow = row < 1 ? 1 : (row > platform::kScreenRows ? platform::kScreenRows : row);
  v.cursorCol = col < 1 ? 1 : (col > platform::kScreenCols ? platform::kScreenCols : col);
}
