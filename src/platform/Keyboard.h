// SPDX-License-Identifier: MIT
// BIOS-style keyboard: key events with PC scan codes and the shift state.
#pragma once
#include <cstdint>

namespace platform {

// Shift-state bits as the BIOS keyboard flag byte 0040:0017h holds them.
constexpr uint8_t kShiftRight = 0x01;
constexpr uint8_t kShiftLeft = 0x02;
constexpr uint8_t kShiftCtrl = 0x04;
constexpr uint8_t kShiftAlt = 0x08;
constexpr uint8_t kStateScrollLock = 0x10;
constexpr uint8_t kStateNumLock = 0x20;
constexpr uint8_t kStateCapsLock = 0x40;
constexpr uint8_t kStateInsert = 0x80;

struct KeyEvent {
  uint8_t ch = 0;     // character code (CP437); 0 for extended keys and Alt+letter
  uint8_t scan = 0;   // PC scan code
  uint8_t shift = 0;  // shift bits held with the key
};

// Looks at the next key without taking it. A key that carries Ctrl or Alt is first hidden
// for one call, during which ShiftFlags() reports the modifier held (a terminal cannot
// report Ctrl or Alt alone); the next call shows the key.
bool KeyPeek(KeyEvent& key);

// Takes the next key; false when none is waiting.
bool KeyRead(KeyEvent& key);

// Drops every key waiting.
void KeyFlush();

// The flag byte 0040:0017h: modifiers held (only while a modifier key is announced) and the
// toggle states (Scroll Lock is toggled by a platform key the program never receives).
uint8_t ShiftFlags();

}  // namespace platform
