// SPDX-License-Identifier: MIT
// CGA attributes on colour and monochrome terminals.
#include "platform/AttrLook.h"

namespace platform {
namespace {

// CGA: black, blue, green, cyan, red, magenta, brown, grey. Curses: black, red, green,
// yellow, blue, magenta, cyan, white.
constexpr int kCursesOfCga[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

int CursesColourOfCga(int cga) { return kCursesOfCga[cga & 7] + (cga & 8); }

AttrLook LookOfAttribute(uint8_t attr, int colours) {
  AttrLook look;
  int fg = attr & 0x0F;
  int bg = (attr >> 4) & 0x07;
  look.blink = attr & 0x80;
  if (colours <= 0) {
    // Monochrome: light on dark is normal, dark on light reverse, bright is bold; blue on black
    // is the monochrome adapter's underline.
    look.fg = 7;
    look.bg = 0;
    look.reverse = bg > (fg & 7);
    look.bold = fg & 8;
    look.underline = !look.reverse && (fg & 7) == 1;
    return look;
  }
  look.bg = kCursesOfCga[bg];
  if (colours >= 16) {
    look.fg = CursesColourOfCga(fg);
  } else {
    look.fg = kCursesOfCga[fg & 7];
    look.bold = fg & 8;
  }
  return look;
}

}  // namespace platform
