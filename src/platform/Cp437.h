// SPDX-License-Identifier: MIT
// Code page 437 and Unicode: the glyph of every one of the 256 codes (control codes included,
// so a cell never sends a control byte), the way back for typed characters, and an ASCII
// stand-in for terminals without UTF-8.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// The glyph shown for a CP437 code; never a control character.
char32_t Cp437ToUnicode(uint8_t code);

// The CP437 code of a typed character at or above 0x80, or -1 when code page 437 has none.
// Plain ASCII maps to itself; the glyphs of the control codes are not typed characters.
int UnicodeToCp437(char32_t codePoint);

// A printable ASCII character (0x20-0x7E) standing in for the code: line drawing becomes
// "+", "-" and "|", blocks and shades "#", ":" and ".", accented letters their base letter.
char Cp437ToAscii(uint8_t code);

// CP437 text as plain ASCII for files other programs read (ADIF, Cabrillo): letters with
// accents lose them, the sharp s and the ligatures become two letters, control codes blanks,
// other codes their stand-in.
std::string Cp437TextToAscii(const std::string& cp437);

// UTF-8 text of a string of CP437 codes.
std::string Cp437ToUtf8(const std::string& text);

// One code point as UTF-8.
std::string EncodeUtf8(char32_t codePoint);

}  // namespace platform
