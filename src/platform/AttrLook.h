// SPDX-License-Identifier: MIT
// How a CGA attribute byte looks on a terminal: curses colour numbers (curses orders the
// colours red-green-blue where the CGA orders them blue-green-red) and the attributes that
// stand in for bright colours and for colours on a monochrome terminal.
#pragma once
#include <cstdint>

namespace platform {

struct AttrLook {
  int fg = 7;            // curses colour number; 8-15 the bright ones
  int bg = 0;
  bool bold = false;     // bright foreground where the terminal has only 8 colours
  bool blink = false;
  bool reverse = false;  // monochrome: dark text on a light background
  bool underline = false;
};

// The CGA colour 0-15 as a curses colour number.
int CursesColourOfCga(int cga);

// The look of the attribute on a terminal with the given number of colours (0 when it has none).
AttrLook LookOfAttribute(uint8_t attr, int colours);

}  // namespace platform
