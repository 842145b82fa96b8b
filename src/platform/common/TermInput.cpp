// SPDX-License-Identifier: MIT
// Decoding of terminal input bytes into key events and mouse reports.
#include <string_view>
#include "platform/Cp437.h"
#include "platform/KeyCodes.h"
#include "platform/TermInput.h"

namespace platform {
namespace {

// Turns raw terminal bytes into key events and mouse reports. TermDecode adds new bytes to the
// decoder's pending text and takes one item after another from its front; ParseOne chooses a
// parser by the first byte or two, and the parser reports through used how many bytes it took.
// Incomplete means nothing was emitted and the bytes stay pending, so parsing them again from the
// start with more input gives no duplicates. When no more bytes come, TermDecodeTimeout settles
// what an Esc left open.
enum class Parse { Done, Incomplete };

struct Mods {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
  uint8_t Bits() const {
    return (shift ? kShiftLeft : 0) | (alt ? kShiftAlt : 0) | (ctrl ? kShiftCtrl : 0);
  }
};

// xterm's modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl, 8 Meta).
Mods ModsFromParam(int param) {
  Mods mods;
  // 0 and 1 both mean no modifier, so a missing parameter does no harm; 6 gives bits 5, which is
  // Shift and Ctrl.
  int bits = param > 1 ? param - 1 : 0;
  mods.shift = bits & 1;
  mods.alt = (bits & 2) || (bits & 8);
  mods.ctrl = bits & 4;
  return mods;
}

void EmitKey(std::vector<TermEvent>& out, const KeyEvent& key) {
  TermEvent ev;
  ev.kind = TermEvent::Kind::Key;
  ev.key = key;
  out.push_back(ev);
}

// A function key F1-F12 with its modifiers as the BIOS codes it.
uint8_t FunctionScan(int number, const Mods& mods) {
  // F11 and F12 lie outside the F1-F10 blocks and step by two for each modifier: Shift+F12 is 136,
  // Ctrl+F11 is 137.
  if (number == 11 || number == 12) {
    int base = number == 11 ? 133 : 134;
    if (mods.alt) return static_cast<uint8_t>(base + 6);
    if (mods.ctrl) return static_cast<uint8_t>(base + 4);
    if (mods.shift) return static_cast<uint8_t>(base + 2);
    return static_cast<uint8_t>(base);
  }
  int offset = number - 1;
  // A key has one code however many modifiers are held, so Alt wins over Ctrl and Ctrl over Shift.
  // Ctrl+F3 is 94 + 2 = 96.
  if (mods.alt) return static_cast<uint8_t>(104 + offset);
  if (mods.ctrl) return static_cast<uint8_t>(94 + offset);
  if (mods.shift) return static_cast<uint8_t>(84 + offset);
  return static_cast<uint8_t>(kScanF1 + offset);
}

// The codes of one key alone, with Ctrl and with Alt. Shift has no code of its own here: it shows
// only in the event's shift bits.
struct EditingKey {
  uint8_t scan;
  uint8_t ctrlScan;
  uint8_t altScan;
};

constexpr EditingKey kEditingKeys[] = {
    {kScanHome, 119, 151}, {kScanUp, 141, 152},    {kScanPgUp, 132, 153},
    {kScanLeft, 115, 155}, {kScanRight, 116, 157}, {kScanEnd, 117, 159},
    {kScanDown, 145, 160}, {kScanPgDn, 118, 161},  {kScanIns, 146, 162},
    {kScanDel, 147, 163},
};

// Picks the code by modifier, Alt before Ctrl. A scan code that is not in the table is passed on
// unchanged.
KeyEvent EditingKeyEvent(uint8_t scan, const Mods& mods) {
  for (const EditingKey& k : kEditingKeys) {
    if (k.scan != scan) continue;
    if (mods.alt) return KeyForExtended(k.altScan, mods.Bits());
    if (mods.ctrl) return KeyForExtended(k.ctrlScan, mods.Bits());
    return KeyForExtended(k.scan, mods.Bits());
  }
  return KeyForExtended(scan, mods.Bits());
}

// A single byte below 0x20 or DEL, without an Esc prefix.
bool ControlKey(uint8_t b, KeyEvent& key, bool& scrollLock) {
  scrollLock = false;
  switch (b) {
    case 0x0D: key = {13, kScanEnter, 0}; return true;
    case 0x09: key = {9, kScanTab, 0}; return true;
    case 0x08:
    case 0x7F: key = {8, kScanBackspace, 0}; return true;
    case 0x1B: key = {27, kScanEsc, 0}; return true;
    case 0x00: key = {0, 3, kShiftCtrl}; return true;
    // Returns true but leaves key unset, so a caller must look at scrollLock before it uses the
    // key.
    case kScrollLockByte: scrollLock = true; return true;
    case 0x1D: key = {0x1D, 27, kShiftCtrl}; return true;
    case 0x1E: key = {0x1E, 7, kShiftCtrl}; return true;
    case 0x1F: key = {0x1F, 12, kShiftCtrl}; return true;
    default: break;
  }
  if (b >= 0x01 && b <= 0x1A) {
    key = KeyForCtrl(static_cast<char>('A' + b - 1));
    return true;
  }
  return false;
}

// Numeric parameters of a CSI sequence ("1;5" -> {1, 5}); missing ones are 0.
std::vector<int> ParseParams(std::string_view params) {
  // Starts with one value, so callers can read element 0 even when the sequence had no parameters;
  // ";5" gives {0, 5}.
  std::vector<int> values{0};
  for (char c : params) {
    if (c == ';' || c == ':') {
      values.push_back(0);
    } else if (c >= '0' && c <= '9') {
      values.back() = values.back() * 10 + (c - '0');
      // The cap keeps the next multiplication by ten within an int, however many digits arrive.
      if (values.back() > 100000) values.back() = 100000;
    }
  }
  return values;
}

void EmitMouse(std::vector<TermEvent>& out, int code, int col, int row, bool release) {
  if (code & 64) return;  // wheel
  TermEvent ev;
  ev.col = col < 1 ? 1 : col;
  ev.row = row < 1 ? 1 : row;
  int b = code & 3;
  // The terminal numbers left, middle and right 0, 1 and 2; the event has a bit for each: left 1,
  // right 2, middle 4. Code 3 names no button and gives 0.
  ev.button = b == 0 ? 1 : b == 1 ? 4 : b == 2 ? 2 : 0;
  if (release) {
    ev.kind = TermEvent::Kind::MouseRelease;
  } else if ((code & 32) || b == 3) {
    ev.kind = TermEvent::Kind::MouseMove;
  } else {
    ev.kind = TermEvent::Kind::MousePress;
  }
  out.push_back(ev);
}

// Maps the final byte, or the first parameter when that byte is '~', to a key. p must hold at
// least one value; the second, if there is one, is the modifier: ESC [ 1 ; 5 C is Ctrl+Right.
void CsiKey(char final, const std::vector<int>& p, std::vector<TermEvent>& out) {
  Mods mods = ModsFromParam(p.size() > 1 ? p[1] : 1);
  switch (final) {
    case 'A': EmitKey(out, EditingKeyEvent(kScanUp, mods)); return;
    case 'B': EmitKey(out, EditingKeyEvent(kScanDown, mods)); return;
    case 'C': EmitKey(out, EditingKeyEvent(kScanRight, mods)); return;
    case 'D': EmitKey(out, EditingKeyEvent(kScanLeft, mods)); return;
    case 'H': EmitKey(out, EditingKeyEvent(kScanHome, mods)); return;
    case 'F': EmitKey(out, EditingKeyEvent(kScanEnd, mods)); return;
    case 'P': case 'Q': case 'R': case 'S':
      EmitKey(out, KeyForExtended(FunctionScan(final - 'P' + 1, mods), mods.Bits()));
      return;
    case 'Z': EmitKey(out, KeyForExtended(kScanTab, kShiftLeft)); return;
    case '~': break;
    default: return;  // focus reports, paste brackets and the like
  }
  switch (p[0]) {
    case 1: case 7: EmitKey(out, EditingKeyEvent(kScanHome, mods)); return;
    case 2: EmitKey(out, EditingKeyEvent(kScanIns, mods)); return;
    case 3: EmitKey(out, EditingKeyEvent(kScanDel, mods)); return;
    case 4: case 8: EmitKey(out, EditingKeyEvent(kScanEnd, mods)); return;
    case 5: EmitKey(out, EditingKeyEvent(kScanPgUp, mods)); return;
    case 6: EmitKey(out, EditingKeyEvent(kScanPgDn, mods)); return;
    default: break;
  }
  int number = 0;
  // The numbers skip 16 and 22, hence three ranges: 15 is F5, 17 is F6, 21 is F10 and 23 is F11.
  // Anything else leaves number at 0 and emits nothing.
  if (p[0] >= 11 && p[0] <= 15) number = p[0] - 10;
  else if (p[0] >= 17 && p[0] <= 21) number = p[0] - 11;
  else if (p[0] == 23 || p[0] == 24) number = p[0] - 12;
  if (number) EmitKey(out, KeyForExtended(FunctionScan(number, mods), mods.Bits()));
}

// ESC [ ... at s[i]; sets used to the bytes taken.
Parse ParseCsi(std::string_view s, size_t i, size_t& used, std::vector<TermEvent>& out) {
  size_t j = i + 2;
  if (j >= s.size()) return Parse::Incomplete;
  if (s[j] == 'M') {  // X10 mouse: three bytes of button, column, row, each + 32
    if (j + 3 >= s.size()) return Parse::Incomplete;
    // The cast to unsigned comes first so that bytes above 127 stay positive: a column byte of 200
    // is column 168.
    int code = static_cast<uint8_t>(s[j + 1]) - 32;
    int col = static_cast<uint8_t>(s[j + 2]) - 32;
    int row = static_cast<uint8_t>(s[j + 3]) - 32;
    // This form reports a release as button 3 without saying which button it was, so the event
    // carries button 0. With the motion bit set the same 3 is plain movement.
    EmitMouse(out, code, col, row, (code & 3) == 3 && !(code & 32));
    used = j + 4 - i;
    return Parse::Done;
  }
  // This has to come before the general scan, which would take the second '[' as the final byte
  // and leave the letter to be read as typed text.
  if (s[j] == '[') {  // Linux console F1-F5
    if (j + 1 >= s.size()) return Parse::Incomplete;
    char c = s[j + 1];
    if (c >= 'A' && c <= 'E') EmitKey(out, KeyForExtended(FunctionScan(c - 'A' + 1, {})));
    used = j + 2 - i;
    return Parse::Done;
  }
  bool sgrMouse = s[j] == '<';
  size_t start = sgrMouse ? j + 1 : j;
  for (size_t k = start; k < s.size(); ++k) {
    uint8_t c = static_cast<uint8_t>(s[k]);
    if (c >= 0x20 && c <= 0x3F) continue;   // parameters and intermediates
    used = k + 1 - i;
    if (c < 0x40 || c > 0x7E) {             // broken sequence: drop the prefix only
      // The offending byte stays for the next round: ESC [ 1 ESC gives up three bytes, and the
      // second Esc can start a sequence of its own.
      used = k - i;
      return Parse::Done;
    }
    std::vector<int> params = ParseParams(s.substr(start, k - start));
    if (sgrMouse) {
      if ((c == 'M' || c == 'm') && params.size() >= 3)
        EmitMouse(out, params[0], params[1], params[2], c == 'm');
    } else if (s[j] < 0x3C || s[j] > 0x3F) {  // private sequences are no keys
      CsiKey(static_cast<char>(c), params, out);
    }
    return Parse::Done;
  }
  return Parse::Incomplete;
}

// ESC O x: cursor and F1-F4 keys in application mode.
Parse ParseSs3(std::string_view s, size_t i, size_t& used, std::vector<TermEvent>& out) {
  size_t j = i + 2;
  while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
  if (j >= s.size()) return Parse::Incomplete;
  // Only the last digit counts as the modifier: ESC O 5 P is Ctrl+F1. Without a digit, 1 stands
  // for no modifier.
  int param = j > i + 2 ? s[j - 1] - '0' : 1;
  used = j + 1 - i;
  char c = s[j];
  if (c == 'M') {
    EmitKey(out, {13, kScanEnter, 0});
  } else {
    CsiKey(c, {1, param}, out);
  }
  return Parse::Done;
}

// Alt and the key that followed the Esc.
void AltKey(uint8_t c, std::vector<TermEvent>& out) {
  if (c >= 0x20 && c < 0x7F) {
    KeyEvent key = KeyForAlt(static_cast<char>(c));
    // A capital letter can only tell of Shift by its case, so the bit is added here.
    if (c >= 'A' && c <= 'Z') key.shift |= kShiftLeft;
    EmitKey(out, key);
    return;
  }
  KeyEvent key;
  bool scrollLock = false;
  if (ControlKey(c, key, scrollLock) && !scrollLock) {
    // With the character cleared, Alt+Enter is told from Enter by its scan code and the Alt bit
    // alone.
    key.ch = 0;
    key.shift |= kShiftAlt;
    EmitKey(out, key);
  }
}

// Length of the UTF-8 sequence starting with the byte, 0 for a byte that cannot start one.
size_t Utf8Length(uint8_t lead) {
  // C0 and C1 could only begin overlong forms, and bytes above F4 would pass U+10FFFF, so neither
  // can start a character.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

Parse ParseUtf8(std::string_view s, size_t i, size_t& used, std::vector<TermEvent>& out) {
  uint8_t lead = static_cast<uint8_t>(s[i]);
  size_t len = Utf8Length(lead);
  // Set before any check, so a bad sequence costs only its lead byte and the byte after it is
  // parsed afresh.
  used = 1;
  if (len == 0) return Parse::Done;
  char32_t cp = lead & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
  for (size_t k = 1; k < len; ++k) {
    if (i + k >= s.size()) return Parse::Incomplete;
    uint8_t c = static_cast<uint8_t>(s[i + k]);
    if ((c & 0xC0) != 0x80) return Parse::Done;  // not a continuation: drop the lead byte
    // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 233, which is U+00E9.
    cp = (cp << 6) | (c & 0x3F);
  }
  used = len;
  int code = UnicodeToCp437(cp);
  if (code >= 0x80) EmitKey(out, {static_cast<uint8_t>(code), 0, 0});
  return Parse::Done;
}

Parse ParseOne(std::string_view s, size_t i, size_t& used, std::vector<TermEvent>& out) {
  uint8_t b = static_cast<uint8_t>(s[i]);
  used = 1;
  if (b == 0x1B) {
    if (i + 1 >= s.size()) return Parse::Incomplete;
    uint8_t c = static_cast<uint8_t>(s[i + 1]);
    if (c == '[') return ParseCsi(s, i, used, out);
    if (c == 'O') return ParseSs3(s, i, used, out);
    if (c == 0x1B || c >= 0x80) {  // Esc, then something that is no Alt key
      // Only the first Esc is taken, as used is still 1; the byte after it is parsed in the next
      // round and may open a sequence.
      EmitKey(out, {27, kScanEsc, 0});
      return Parse::Done;
    }
    AltKey(c, out);
    used = 2;
    return Parse::Done;
  }
  if (b >= 0x80) return ParseUtf8(s, i, used, out);
  KeyEvent key;
  bool scrollLock = false;
  if (ControlKey(b, key, scrollLock)) {
    if (scrollLock) {
      TermEvent ev;
      ev.kind = TermEvent::Kind::ScrollLockToggle;
      out.push_back(ev);
    } else {
      EmitKey(out, key);
    }
    return Parse::Done;
  }
  EmitKey(out, KeyForChar(b));
  return Parse::Done;
}

}  // namespace

void TermDecode(TermDecoder& decoder, const std::string& bytes, std::vector<TermEvent>& out) {
  decoder.pending += bytes;
  // A view into pending, which must therefore stay unchanged until the loop is done; the bytes
  // taken are erased in one go afterwards.
  std::string_view s = decoder.pending;
  size_t i = 0;
  while (i < s.size()) {
    size_t used = 1;
    if (ParseOne(s, i, used, out) == Parse::Incomplete) break;
    i += used;
  }
  decoder.pending.erase(0, i);
}

bool TermDecodePending(const TermDecoder& decoder) { return !decoder.pending.empty(); }

void TermDecodeTimeout(TermDecoder& decoder, std::vector<TermEvent>& out) {
  const std::string& p = decoder.pending;
  if (p == "\x1b") {
    EmitKey(out, {27, kScanEsc, 0});
  } else if (p.size() == 2 && p[0] == '\x1b') {
    // A lone ESC [ or ESC O ends up here as Alt with that character, since no sequence followed.
    AltKey(static_cast<uint8_t>(p[1]), out);
  }
  // Longer leftovers, such as half a CSI sequence or a cut UTF-8 character, are dropped rather
  // than turned into typed text.
  decoder.pending.clear();
}

}  // namespace platform
