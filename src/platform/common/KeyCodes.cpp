// SPDX-License-Identifier: MIT
// The US keyboard layout as PC scan codes.
#include <cctype>
#include "platform/KeyCodes.h"

namespace platform {
namespace {

// One key of the layout: the scan code and whether Shift must be held for the character. The table
// of these is indexed by character code minus 0x20, so its order is what ties an entry to its
// character: 'A' (0x41) is entry 33, {30, true}, and 'a' has the same scan code without Shift.
struct KeyOfChar {
  uint8_t scan;
  bool shifted;
};

// Printable ASCII 0x20-0x7E in order.
constexpr KeyOfChar kPrintable[95] = {
    {57, false}, {2, true},   {40, true},  {4, true},   {5, true},   {6, true},   // space ! " # $ %
    {8, true},   {40, false}, {10, true},  {11, true},  {9, true},   {13, true},  // & ' ( ) * +
    {51, false}, {12, false}, {52, false}, {53, false},                           // , - . /
    {11, false}, {2, false},  {3, false},  {4, false},  {5, false},               // 0-4
    {6, false},  {7, false},  {8, false},  {9, false},  {10, false},              // 5-9
    {39, true},  {39, false}, {51, true},  {13, false}, {52, true},  {53, true},  // : ; < = > ?
    {3, true},                                                                    // @
    {30, true},  {48, true},  {46, true},  {32, true},  {18, true},  {33, true},  // A-F
    {34, true},  {35, true},  {23, true},  {36, true},  {37, true},  {38, true},  // G-L
    {50, true},  {49, true},  {24, true},  {25, true},  {16, true},  {19, true},  // M-R
    {31, true},  {20, true},  {22, true},  {47, true},  {17, true},  {45, true},  // S-X
    {21, true},  {44, true},                                                      // Y Z
    {26, false}, {43, false}, {27, false}, {7, true},   {12, true},  {41, false}, // [ \ ] ^ _ `
    {30, false}, {48, false}, {46, false}, {32, false}, {18, false}, {33, false}, // a-f
    {34, false}, {35, false}, {23, false}, {36, false}, {37, false}, {38, false}, // g-l
    {50, false}, {49, false}, {24, false}, {25, false}, {16, false}, {19, false}, // m-r
    {31, false}, {20, false}, {22, false}, {47, false}, {17, false}, {45, false}, // s-x
    {21, false}, {44, false},                                                     // y z
    {26, true},  {43, true},  {27, true},  {41, true},                            // { | } ~
};

// Alt with the top-row keys 1 ... 0, - and = has codes of its own.
constexpr uint8_t kAltTopRowFirst = 120;

}  // namespace

// The range check keeps the index within the table's 95 entries, 0 for the space to 94 for '~'.
// Control characters and bytes above 0x7E give 0, which no table entry uses.
uint8_t ScanCodeOf(uint8_t ch) {
  if (ch < 0x20 || ch > 0x7E) return 0;
  return kPrintable[ch - 0x20].scan;
}

bool NeedsShift(uint8_t ch) {
  if (ch < 0x20 || ch > 0x7E) return false;
  return kPrintable[ch - 0x20].shifted;
}

// A character outside the table still gets an event: its code is kept in ch, with scan code 0 and
// no shift flag.
KeyEvent KeyForChar(uint8_t ch) {
  KeyEvent key;
  key.ch = ch;
  key.scan = ScanCodeOf(ch);
  key.shift = NeedsShift(ch) ? kShiftLeft : 0;
  return key;
}

KeyEvent KeyForCtrl(char letter) {
  KeyEvent key;
  // The inner cast matters where char is signed: toupper is undefined for negative values other
  // than EOF.
  unsigned char upper = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(letter)));
  // Keeping the low five bits turns a letter into its control code: 'c' becomes 'C' (0x43), then
  // 3, while the scan code stays that of the C key, 46.
  key.ch = upper & 0x1F;
  key.scan = ScanCodeOf(upper);
  key.shift = kShiftCtrl;
  return key;
}

// With ch always 0, the scan code alone tells Alt keys apart.
KeyEvent KeyForAlt(char keyChar) {
  KeyEvent key;
  unsigned char c = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(keyChar)));
  key.ch = 0;
  key.shift = kShiftAlt;
  if (c >= '1' && c <= '9') {
    // '1' gives 120 and '9' gives 128; '0' follows '9' as on the keyboard, with 129, then '-' 130
    // and '=' 131.
    key.scan = static_cast<uint8_t>(kAltTopRowFirst + (c - '1'));
  } else if (c == '0') {
    key.scan = kAltTopRowFirst + 9;
  } else if (c == '-') {
    key.scan = kAltTopRowFirst + 10;
  } else if (c == '=') {
    key.scan = kAltTopRowFirst + 11;
  } else {
    key.scan = ScanCodeOf(c);
  }
  return key;
}

KeyEvent KeyForExtended(uint8_t scan, uint8_t shift) {
  KeyEvent key;
  key.ch = 0;
  key.scan = scan;
  key.shift = shift;
  return key;
}

}  // namespace platform
