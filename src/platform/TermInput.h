// SPDX-License-Identifier: MIT
// Bytes typed on an xterm-compatible terminal turned into BIOS key events and mouse reports:
// escape sequences of the cursor and function keys, Alt as an Esc prefix, UTF-8 text mapped to
// code page 437, SGR and X10 mouse reports. Pure: the terminal backend feeds it what it reads.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "platform/Keyboard.h"

namespace platform {

struct TermEvent {
  enum class Kind { Key, MousePress, MouseRelease, MouseMove, ScrollLockToggle };
  Kind kind = Kind::Key;
  KeyEvent key;      // Kind::Key
  int button = 0;    // mouse: bit 0 left, bit 1 right, bit 2 middle (press and release)
  int col = 1;       // mouse: pointer cell, 1-based
  int row = 1;
};

// Ctrl+\ toggles Scroll Lock; the program never sees it.
constexpr uint8_t kScrollLockByte = 0x1C;

struct TermDecoder {
  std::string pending;  // bytes of an unfinished sequence or character
};

// Adds the bytes and appends every event they complete.
void TermDecode(TermDecoder& decoder, const std::string& bytes, std::vector<TermEvent>& out);

// True while an unfinished sequence waits for more bytes (an Esc may still become Alt+key).
bool TermDecodePending(const TermDecoder& decoder);

// Called when nothing followed within the Esc delay: a lone Esc becomes the Esc key, Esc and
// one character Alt+character, any other unfinished sequence is dropped.
void TermDecodeTimeout(TermDecoder& decoder, std::vector<TermEvent>& out);

}  // namespace platform
