// SPDX-License-Identifier: MIT
// The combined keyboard-and-mouse poll every input loop uses; it never waits and takes a
// key only when it reports it.
#include "platform/Keyboard.h"
#include "platform/Mouse.h"
#include "screen/Mouse.h"
#include "screen/MouseState.h"

namespace {

constexpr uint8_t kEnhancedMarker = 0xE0;
constexpr int16_t kCtrlBreakScan = 0x46;
constexpr int16_t kKeypadEnterScan = 224;
constexpr int16_t kEnterScan = 28;

}  // namespace

void InputPoll(ScreenParams& sp, std::string& keys) {
  sp.leftButton = 0;
  sp.rightButton = 0;
  sp.shiftState = 0;
  sp.keyCode = 0;
  sp.character = 0;
  keys.clear();

  platform::KeyEvent key;
  if (platform::KeyPeek(key)) {
    sp.keyCode = key.scan;
    // 0xE0 marks the grey keys only when it comes with a scan code; alone it is the
    // character 0xE0 typed as text.
    sp.character = (key.ch == kEnhancedMarker && key.scan != 0) ? 0 : key.ch;
    if (key.ch == 0 && key.scan == 0) sp.keyCode = kCtrlBreakScan;
    sp.shiftState = platform::ShiftFlags();
  } else if (MouseLayer().present) {
    platform::MouseReading reading = platform::MouseRead();
    bool left = false, right = false;
    ReadButtons(reading, left, right);
    sp.rawButtons = static_cast<int16_t>(reading.buttons);
    sp.leftButton = left ? -1 : 0;
    sp.rightButton = right ? -1 : 0;
    if (left || right) {
      sp.keyCode = static_cast<int16_t>(reading.col);
      sp.character = static_cast<int16_t>(reading.row);
      MouseLayer().lastClickCol = reading.col;
      MouseLayer().lastClickRow = reading.row;
    }
  }

  if (sp.leftButton == 0 && sp.rightButton == 0 && (sp.keyCode != 0 || sp.character != 0)) {
    platform::KeyRead(key);
    if (sp.character != 0)
      keys = std::string(1, static_cast<char>(sp.character));
    else
      keys = std::string(1, '\0') + static_cast<char>(sp.keyCode);
  }

  sp.shiftState &= 0x0F;
  if (sp.keyCode == kKeypadEnterScan && sp.character == 13) sp.keyCode = kEnterScan;
}
