// SPDX-License-Identifier: MIT
// One navigation key for a single-axis list (keys, clicks, or mouse movement up and down),
// and the " HIT ANY KEY " wait built on it.
#include <string>
#include "platform/Clock.h"
#include "screen/Attributes.h"
#include "screen/Choosers.h"
#include "screen/Mouse.h"
#include "screen/ToolkitHooks.h"
#include "screen/Video.h"

namespace {

constexpr int kCodeTab = 9;
constexpr int kCodeEnter = 13;
constexpr int kCodeEsc = 27;
constexpr int kCodeHome = 71;
constexpr int kCodeUp = 72;
constexpr int kCodePgUp = 73;
constexpr int kCodeEnd = 79;
constexpr int kCodeDown = 80;
constexpr int kCodePgDn = 81;

// Mouse moves counted towards the next motion step; carried over from call to call.
int moveCount = 0;

}  // namespace

void WaitNavKey(int first, int step, int last, int& current, int& key, int& wrap) {
  MouseHide();
  HideCursor();
  key = 0;
  wrap = 0;
  const int threshold = 2 * step;
  double pause = 0.1;

  ScreenParams& sp = Params();
  std::string keys;
  while (key <= 0) {
    InputPoll(sp, keys);
    if (!keys.empty()) {
      key = static_cast<unsigned char>(keys.back());
    } else if (sp.leftButton != 0) {
      key = kCodeEnter;
      pause = 0.25;
    } else if (sp.rightButton != 0) {
      key = kCodeEsc;
      pause = 0.25;
    } else if (MouseMotion(sp)) {
      if (++moveCount >= threshold) {
        moveCount = 0;
        if (sp.readMode > threshold)
          key = kCodeDown;
        else if (sp.readMode < -threshold)
          key = kCodeUp;
      }
    }
    if (key <= 0) {
      IdleRefresh();
      platform::IdleWait();
    }
  }

  switch (key) {
    case kCodeDown: case kCodeTab: case kCodePgDn: current += step; break;
    case kCodeEnd: current = last; break;
    case kCodeUp: case kCodePgUp: current -= step; break;
    case kCodeHome: current = first; break;
    default: break;
  }
  if (current < first) {
    current = last;
    wrap = -1;
  } else if (current > last) {
    current = first;
    wrap = 1;
  }
  Pause(pause);
}

void HitAnyKey(int row, int col) {
  PrintAt(" HIT ANY KEY ", row, col, Attrs().blinkHighlight);
  int current = 0, key = 0, wrap = 0;
  WaitNavKey(0, 1, 1, current, key, wrap);
}
