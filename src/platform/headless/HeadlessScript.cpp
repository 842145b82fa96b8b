// SPDX-License-Identifier: MIT
// The scripted user of the headless backend: keys, mouse and waits consumed in order, the
// virtual clock and the idle limit that ends a run whose script is used up.
#include <algorithm>
#include <deque>
#include "platform/Headless.h"
#include "platform/KeyCodes.h"
#include "platform/Mouse.h"
#include "platform/common/IdleWake.h"
#include "platform/common/InputQueue.h"
#include "platform/headless/HeadlessState.h"

namespace platform::headless {
namespace {

constexpr int64_t kDayMs = 86400000;
constexpr int64_t kDefaultIdleLimitMs = 120000;
constexpr int64_t kStepPollMs = 20;     // the longest idle wait while script steps are left

struct Step {
  enum class Kind { Key, Mouse, Wait, ScrollLock };
  Kind kind = Kind::Key;
  KeyEvent key;
  MouseReading mouse;
  int64_t ms = 0;
};

struct ScriptState {
  std::deque<Step> steps;
  bool waiting = false;        // a wait step is running
  int64_t waitUntil = 0;       // monotonic ms when it ends
  int64_t idleMs = 0;          // idle time since the last progress
  int64_t idleLimitMs = kDefaultIdleLimitMs;
  int64_t monoMs = 0;          // since Reset
  int64_t localMs = 0;         // local time as ms since 1 January 1970
  bool mousePresent = true;
  bool mousePending = false;   // the current reading has not been read yet
  bool releaseUnseen = false;  // buttons read as down; their release is not yet read
  bool pointerShown = false;
  MouseReading mouse;
  int countCol = 1;            // where the motion counters were last read
  int countRow = 1;
};

ScriptState& S() {
  static ScriptState state;
  return state;
}

// Days since 1 January 1970 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = yoe + era * 400;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

int64_t MsFromLocal(const LocalDateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * kDayMs +
         ((t.hour * 60 + t.minute) * 60 + t.second) * 1000LL + t.hundredths * 10LL;
}

void Progress() { S().idleMs = 0; }

void Push(const Step& step) { S().steps.push_back(step); }

void PushKeyEvent(const KeyEvent& key) {
  Step step;
  step.kind = Step::Kind::Key;
  step.key = key;
  Push(step);
}

}  // namespace

void Advance(int64_t ms) {
  if (ms <= 0) return;
  S().monoMs += ms;
  S().localMs += ms;
}

void FeedScript() {
  ScriptState& s = S();
  for (;;) {
    if (s.waiting) {
      if (s.monoMs < s.waitUntil) return;
      s.waiting = false;
      Progress();
    }
    if (s.steps.empty()) return;
    Step& step = s.steps.front();
    switch (step.kind) {
      case Step::Kind::Key:
        if (!input::QueueEmpty() || s.mousePending) return;
        input::PushKey(step.key);
        s.steps.pop_front();
        Progress();
        return;
      case Step::Kind::Mouse:
        if (!input::QueueEmpty() || s.mousePending) return;
        s.mouse = step.mouse;
        s.mousePending = true;
        s.steps.pop_front();
        Progress();
        return;
      case Step::Kind::Wait:
        if (!input::QueueEmpty() || s.mousePending) return;
        s.waiting = true;
        s.waitUntil = s.monoMs + step.ms;
        s.steps.pop_front();
        Progress();
        break;
      case Step::Kind::ScrollLock:
        if (!input::QueueEmpty() || s.mousePending) return;
        input::ToggleScrollLock();
        s.steps.pop_front();
        Progress();
        break;
    }
  }
}

void ResetScript(const LocalDateTime& start) {
  S() = ScriptState{};
  idle::Reset();
  S().localMs = MsFromLocal(start);
  input::ClearQueue();
  input::ResetToggles();
}

void PushKey(uint8_t ch, uint8_t scan, uint8_t shift) { PushKeyEvent({ch, scan, shift}); }

void PushText(const std::string& text) {
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F) {
      PushKeyEvent(KeyForChar(c));
    } else {
      PushKeyEvent({c, 0, 0});
    }
  }
}

void PushEnter() { PushKeyEvent({13, kScanEnter, 0}); }
void PushEsc() { PushKeyEvent({27, kScanEsc, 0}); }
void PushExtended(uint8_t scan) { PushKeyEvent(KeyForExtended(scan)); }
void PushCtrl(char letter) { PushKeyEvent(KeyForCtrl(letter)); }
void PushAlt(char letter) { PushKeyEvent(KeyForAlt(letter)); }

void PushMouse(int col, int row, int buttons) {
  Step step;
  step.kind = Step::Kind::Mouse;
  step.mouse = {col, row, buttons};
  Push(step);
}

void PushWaitMs(int ms) {
  Step step;
  step.kind = Step::Kind::Wait;
  step.ms = ms;
  Push(step);
}

void PushScrollLock() {
  Step step;
  step.kind = Step::Kind::ScrollLock;
  Push(step);
}

size_t StepsLeft() { return S().steps.size(); }

void SetNow(const LocalDateTime& now) { S().localMs = MsFromLocal(now); }
void AdvanceMs(int64_t ms) { Advance(ms); }
int64_t NowMs() { return S().monoMs; }
void SetIdleLimitMs(int64_t ms) { S().idleLimitMs = ms; }
void SetMousePresent(bool present) { S().mousePresent = present; }
bool MousePointerShown() { return S().pointerShown; }

}  // namespace platform::headless

namespace platform {

namespace backend {
void PollInput() { headless::FeedScript(); }
void DiscardInput() {}
void KeysTaken() { headless::S().idleMs = 0; }
}  // namespace backend

LocalDateTime LocalNow() {
  using namespace headless;
  int64_t ms = S().localMs;
  int64_t days = ms >= 0 ? ms / kDayMs : (ms - kDayMs + 1) / kDayMs;
  int64_t inDay = ms - days * kDayMs;
  LocalDateTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(inDay / 3600000);
  t.minute = static_cast<int>(inDay / 60000 % 60);
  t.second = static_cast<int>(inDay / 1000 % 60);
  t.hundredths = static_cast<int>(inDay / 10 % 100);
  int64_t wd = (days + 4) % 7;  // 1 January 1970 was a Thursday
  t.weekday = static_cast<int>(wd < 0 ? wd + 7 : wd);
  return t;
}

double SecondsSinceMidnight() {
  int64_t ms = headless::S().localMs % headless::kDayMs;
  if (ms < 0) ms += headless::kDayMs;
  return static_cast<double>(ms) / 1000.0;
}

int64_t MonotonicMs() { return headless::S().monoMs; }

// The virtual clock moves on by what the real wait would sleep. The scripted user acts when
// the program looks, as a real key wakes the wait at once: while steps are left or a button
// release has not been read, a wait sleeps no longer than the old polling period, and a
// running wait step ends the sleep at its end.
void IdleWait(int maxMs) {
  using namespace headless;
  FeedScript();
  bool waitRunning = S().waiting;
  int64_t ms = idle::SleepLimitMs(maxMs);
  if (S().releaseUnseen || S().mousePending || (!waitRunning && !S().steps.empty()))
    ms = std::min<int64_t>(ms, kStepPollMs);
  if (waitRunning) ms = std::min(ms, S().waitUntil - S().monoMs);
  if (ms < 1) ms = 1;
  Advance(ms);
  idle::Woke();
  if (waitRunning) return;
  S().idleMs += ms;
  if (S().idleMs > S().idleLimitMs) throw ScriptExhausted();
}

void IdleWatchFd(int, bool) {}

void IdleWake() {}

void SleepMs(int ms) { headless::Advance(ms); }

int MouseDetect() { return headless::S().mousePresent ? 2 : 0; }

MouseReading MouseRead() {
  using namespace headless;
  if (!S().mousePresent) return {};
  FeedScript();
  MouseReading reading = S().mouse;
  if (S().mousePending) {
    S().mousePending = false;
    Progress();
    S().mouse.buttons = 0;
    S().releaseUnseen = reading.buttons != 0;
  } else {
    reading.buttons = 0;
    S().releaseUnseen = false;
  }
  return reading;
}

void MouseMotionCounts(int& horizontal, int& vertical) {
  using namespace headless;
  horizontal = vertical = 0;
  if (!S().mousePresent) return;
  FeedScript();
  horizontal = (S().mouse.col - S().countCol) * 8;
  vertical = (S().mouse.row - S().countRow) * 8;
  S().countCol = S().mouse.col;
  S().countRow = S().mouse.row;
}

void MouseSetPointer(int col, int row) {
  headless::S().mouse.col = col;
  headless::S().mouse.row = row;
  headless::S().countCol = col;
  headless::S().countRow = row;
}

void MouseShowPointer(bool shown) { headless::S().pointerShown = shown; }

}  // namespace platform
