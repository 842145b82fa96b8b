// SPDX-License-Identifier: MIT
// The "video memory": an 80 x 25 array of CP437 character/attribute cells plus the hardware
// cursor. Everything on screen is written here; the backend renders it.
#pragma once
#include <cstdint>

namespace platform {

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

struct Cell {
  uint8_t ch = ' ';    // CP437 character code
  uint8_t attr = 0x07; // bits 0-3 foreground, 4-6 background, 7 blink
};

struct VideoMemory {
  Cell cells[kScreenRows][kScreenCols];  // [row-1][col-1]
  int cursorRow = 1;                     // 1-based
  int cursorCol = 1;
  bool cursorVisible = false;
  int cursorStart = 6;                   // scan lines of the cursor shape
  int cursorEnd = 7;
};

VideoMemory& Video();

// True when the display shows colours; a terminal without colours counts as monochrome.
bool VideoHasColour();

// False while the terminal is too small for the 80 x 25 screen and shows the request to
// enlarge it instead: a question on the screen cannot be seen then.
bool VideoShown();

// Draws the cell array on the terminal now (the backend also does this whenever input is
// polled or the program idles).
void VideoRender();

}  // namespace platform
