// SPDX-License-Identifier: MIT
// Keyboard primitives of the toolkit: shift-key tests, waiting for one key at a cursor
// position, and the timed pause that drops keys and notes Esc.
#include <cmath>
#include "state/ProgramState.h"
#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "platform/Video.h"
#include "screen/Mouse.h"
#include "screen/Video.h"

namespace {

constexpr uint8_t kEscChar = 27;

// Bit of the flag byte for each key or state; the "held" byte is not known to the platform.
int ShiftBits(ShiftKey key) {
  switch (key) {
    case ShiftKey::Insert: return platform::kStateInsert;
    case ShiftKey::CapsLock: return platform::kStateCapsLock;
    case ShiftKey::NumLock: return platform::kStateNumLock;
    case ShiftKey::ScrollLock: return platform::kStateScrollLock;
    case ShiftKey::Alt: return platform::kShiftAlt;
    case ShiftKey::Ctrl: return platform::kShiftCtrl;
    case ShiftKey::LeftShift: return platform::kShiftLeft;
    case ShiftKey::RightShift: return platform::kShiftRight;
    case ShiftKey::EitherShift: return platform::kShiftLeft | platform::kShiftRight;
    default: return 0;
  }
}

}  // namespace

int ShiftKeyDown(ShiftKey key) {
  int bits = ShiftBits(key);
  return (bits != 0 && (platform::ShiftFlags() & bits) != 0) ? -1 : 0;
}

int WaitKeyAt(ScreenParams& sp) {
  platform::VideoMemory& v = platform::Video();
  int oldStart = v.cursorStart, oldEnd = v.cursorEnd;
  SetCursorShape(sp.cursorStart, sp.cursorEnd);
  LocateCursor(sp.top, sp.left, true);
  MouseWaitRelease();
  platform::KeyFlush();
  int result = 0;
  for (;;) {
    platform::KeyEvent key;
    if (platform::KeyPeek(key) && platform::KeyRead(key)) {
      sp.shiftState = static_cast<int16_t>(platform::ShiftFlags() & 0x0F);
      sp.keyCode = key.scan;
      sp.character = key.ch;
      result = key.ch != 0 ? key.ch : -key.scan;
      break;
    }
    if (MouseState(sp) & 7) break;
    platform::IdleWait();
  }
  HideCursor();
  SetCursorShape(oldStart, oldEnd);
  return result;
}

void Pause(double seconds) {
  // The time of day is compared in single precision; the monotonic clock ends a pause that
  // the midnight wrap (or a clock set back) would otherwise stretch.
  const float target = static_cast<float>(platform::SecondsSinceMidnight()) +
                       static_cast<float>(seconds);
  const int64_t startMs = platform::MonotonicMs();
  const double spanMs = seconds * 1000.0;
  for (;;) {
    platform::KeyEvent key;
    while (platform::KeyRead(key))
      if (key.ch == kEscChar) Program().abortFlag = true;
    double elapsed = static_cast<double>(platform::MonotonicMs() - startMs);
    if (static_cast<float>(platform::SecondsSinceMidnight()) >= target || elapsed >= spanMs) break;
    int wait = static_cast<int>(std::ceil(spanMs - elapsed));
    platform::IdleWait(wait < 1 ? 1 : wait);   // a key wakes it early
  }
}
