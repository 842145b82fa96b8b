// SPDX-License-Identifier: MIT
// The CP437 glyph table, its inverse and the ASCII stand-ins.
#include <gtest/gtest.h>
#include <set>
#include "platform/Cp437.h"

using namespace platform;

namespace {

TEST(Cp437, EveryCodeHasAPrintableGlyph) {
  std::set<char32_t> glyphs;
  for (int code = 0; code < 256; ++code) {
    char32_t g = Cp437ToUnicode(static_cast<uint8_t>(code));
    // The refused ranges are the control characters below the blank, DEL, and the second control
    // block from 0x80 to 0x9F.
    EXPECT_FALSE(g < 0x20 || (g >= 0x7F && g < 0xA0)) << "code " << code << " sends a control";
    glyphs.insert(g);
  }
  // 0x00 and 0x20 share the blank; every other code is a glyph of its own.
  EXPECT_EQ(glyphs.size(), 255u);
}

TEST(Cp437, KnownGlyphs) {
  struct Case {
    uint8_t code;
    char32_t glyph;
  } cases[] = {
      {0x00, U' '}, {0x10, U'►'}, {0x11, U'◄'}, {0x18, U'↑'}, {0x19, U'↓'}, {0x1B, U'←'},
      {0x41, U'A'}, {0x7F, U'⌂'}, {0x82, U'é'}, {0x9E, U'₧'}, {0xB0, U'░'}, {0xC4, U'─'},
      {0xC6, U'╞'}, {0xCD, U'═'}, {0xB5, U'╡'}, {0xD9, U'┘'}, {0xDB, U'█'}, {0xE1, U'ß'},
      {0xE6, U'µ'}, {0xF8, U'°'}, {0xFE, U'■'}, {0xFF, U'\u00A0'},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp437ToUnicode(c.code), c.glyph) << int(c.code);
}

TEST(Cp437, TypedCharactersMapBack) {
  // The round trip starts at 0x80 because the glyphs of the low control codes are deliberately not
  // mapped back.
  for (int code = 0x80; code < 256; ++code)
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(code))), code) << code;
  EXPECT_EQ(UnicodeToCp437(U'é'), 0x82);
  EXPECT_EQ(UnicodeToCp437(U'Q'), 'Q');
  // -1 means that CP437 has no code for the character.
  EXPECT_EQ(UnicodeToCp437(U'€'), -1);
  EXPECT_EQ(UnicodeToCp437(U'§'), -1) << "control-code glyphs are not typed characters";
  EXPECT_EQ(UnicodeToCp437(0x1B), -1);
}

TEST(Cp437, AsciiFallbackIsAlwaysPrintable) {
  for (int code = 0; code < 256; ++code) {
    char c = Cp437ToAscii(static_cast<uint8_t>(code));
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << code;
  }
  struct Case {
    uint8_t code;
    char ascii;
  } cases[] = {{0xC4, '-'}, {0xCD, '-'}, {0xB3, '|'}, {0xBA, '|'}, {0xC9, '+'}, {0xD9, '+'},
               {0xDB, '#'}, {0xB0, '.'}, {0xB1, ':'}, {0x82, 'e'}, {0x10, '>'}, {'Z', 'Z'}};
  for (const Case& c : cases) EXPECT_EQ(Cp437ToAscii(c.code), c.ascii) << int(c.code);
}

TEST(Cp437, Utf8Encoding) {
  EXPECT_EQ(Cp437ToUtf8("A\xC4\x82"), "A\u2500\u00E9");
  // Code points above 0xFFFF take the four-byte form, though no CP437 glyph needs it.
  EXPECT_EQ(EncodeUtf8(0x1F600), "\xF0\x9F\x98\x80");
}

}  // namespace
