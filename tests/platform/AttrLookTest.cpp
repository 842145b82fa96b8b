// SPDX-License-Identifier: MIT
// CGA attributes as curses colours, bold, blink and reverse.
#include <gtest/gtest.h>
#include "platform/AttrLook.h"

using namespace platform;

namespace {

// Pins how a CGA attribute byte becomes a curses look: the low four bits give the foreground, the
// next three the background and the top bit blink. The terminal's colour count then decides
// whether brightness is a colour of its own or bold.
TEST(AttrLook, CgaColoursInCursesOrder) {
  // CGA: black blue green cyan red magenta brown grey; curses: black red green yellow blue
  // magenta cyan white.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  // The two orders differ by swapping bits 0 and 2: CGA 1 (blue) becomes 4, 3 (cyan) becomes 6,
  // while 2, 5 and 8 stay.
  for (int cga = 0; cga < 16; ++cga) EXPECT_EQ(CursesColourOfCga(cga), expected[cga]) << cga;
}

TEST(AttrLook, AttributesOnTerminals) {
  struct Case {
    const char* what;
    uint8_t attr;
    // 0 stands for a monochrome terminal, where reverse and underline take the place of colours.
    int colours;
    AttrLook look;
  } cases[] = {
      {"grey on black", 0x07, 256, {7, 0, false, false, false, false}},
      {"bright white on blue", 0x1F, 256, {15, 4, false, false, false, false}},
      {"bright white on blue, 8 colours", 0x1F, 8, {7, 4, true, false, false, false}},
      {"yellow on red", 0x4E, 16, {11, 1, false, false, false, false}},
      {"blinking cyan on brown", 0xE3, 256, {6, 3, false, true, false, false}},
      {"mono normal", 0x07, 0, {7, 0, false, false, false, false}},
      {"mono reverse", 0x70, 0, {7, 0, false, false, true, false}},
      {"mono bright", 0x0F, 0, {7, 0, true, false, false, false}},
      {"mono blinking reverse", 0xF0, 0, {7, 0, false, true, true, false}},
      {"mono underline", 0x01, 0, {7, 0, false, false, false, true}},
      {"mono white on blue", 0x1F, 0, {7, 0, true, false, false, false}},
  };
  for (const Case& c : cases) {
    // For 0x1F the foreground is 15 and the background CGA 1, curses 4; with only 8 colours, 15
    // drops to 7 and bold is set.
    AttrLook got = LookOfAttribute(c.attr, c.colours);
    EXPECT_EQ(got.fg, c.look.fg) << c.what;
    EXPECT_EQ(got.bg, c.look.bg) << c.what;
    EXPECT_EQ(got.bold, c.look.bold) << c.what;
    EXPECT_EQ(got.blink, c.look.blink) << c.what;
    EXPECT_EQ(got.reverse, c.look.reverse) << c.what;
    EXPECT_EQ(got.underline, c.look.underline) << c.what;
  }
}

}  // namespace
