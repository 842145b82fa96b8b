// SPDX-License-Identifier: MIT
// PC scan codes of the US keyboard: the key event a typed character, a Ctrl or an Alt
// combination gives, shared by the terminal's key decoder and the test script.
#pragma once
#include <cstdint>
#include "platform/Keyboard.h"

namespace platform {

constexpr uint8_t kScanEsc = 1;
constexpr uint8_t kScanBackspace = 14;
constexpr uint8_t kScanTab = 15;
constexpr uint8_t kScanEnter = 28;
constexpr uint8_t kScanSpace = 57;
constexpr uint8_t kScanF1 = 59;    // F1-F10 are 59-68
constexpr uint8_t kScanF2 = 60;
constexpr uint8_t kScanF3 = 61;
constexpr uint8_t kScanF4 = 62;
constexpr uint8_t kScanF5 = 63;
constexpr uint8_t kScanF6 = 64;
constexpr uint8_t kScanF7 = 65;
constexpr uint8_t kScanF8 = 66;
constexpr uint8_t kScanF9 = 67;
constexpr uint8_t kScanF10 = 68;
constexpr uint8_t kScanF11 = 133;
constexpr uint8_t kScanF12 = 134;
constexpr uint8_t kScanHome = 71;
constexpr uint8_t kScanUp = 72;
constexpr uint8_t kScanPgUp = 73;
constexpr uint8_t kScanLeft = 75;
constexpr uint8_t kScanRight = 77;
constexpr uint8_t kScanEnd = 79;
constexpr uint8_t kScanDown = 80;
constexpr uint8_t kScanPgDn = 81;
constexpr uint8_t kScanIns = 82;
constexpr uint8_t kScanDel = 83;

// Scan code of the key that types the printable ASCII character (0 for anything else) and
// whether Shift is needed for it.
uint8_t ScanCodeOf(uint8_t ch);
bool NeedsShift(uint8_t ch);

// A printable character as typed: character, scan code, left Shift for shifted characters.
KeyEvent KeyForChar(uint8_t ch);

// Ctrl+letter: the control character, the letter's scan code and the Ctrl bit.
KeyEvent KeyForCtrl(char letter);

// Alt+key: character 0, the key's scan code (the digits' own Alt codes 120-131) and the Alt bit.
KeyEvent KeyForAlt(char key);

// An extended key (F-keys, arrows, Home ...): character 0 and the scan code.
KeyEvent KeyForExtended(uint8_t scan, uint8_t shift = 0);

}  // namespace platform
