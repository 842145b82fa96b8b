// SPDX-License-Identifier: MIT
// The mouse layer: detection and reset, the pointer shown or hidden without nesting,
// placement and range, motion counts, button state and waiting for a release.
#include <utility>
#include "platform/Clock.h"
#include "platform/Mouse.h"
#include "screen/Mouse.h"
#include "screen/MouseState.h"

namespace {

// Reports of 2 and 0xFFFF both count as two buttons; an unlisted value, such as 4, counts as one.
int CountFromDriver(int reported) {
  if (reported == 2 || reported == 0xFFFF) return 2;
  if (reported == 3) return 3;
  return 1;
}

int Detect() {
  MouseLayerState& m = MouseLayer();
  int reported = platform::MouseDetect();
  // Zero or a negative report means no mouse, so CountFromDriver only sees positive values.
  if (reported <= 0) {
    m.present = false;
    m.buttons = 0;
  } else {
    m.present = true;
    m.buttons = CountFromDriver(reported);
  }
  return m.buttons;
}

}  // namespace

// The one record is built on the first call and then shared by reference, so a change made through
// it is seen by every caller.
MouseLayerState& MouseLayer() {
  static MouseLayerState state;
  return state;
}

void ReadButtons(const platform::MouseReading& reading, bool& left, bool& right) {
  left = (reading.buttons & 1) != 0;
  right = (reading.buttons & 2) != 0;
  // The exchange touches only the two flags; reading.buttons keeps the driver's order.
  if (MouseLayer().swapped) std::swap(left, right);
}

int MouseButtons() {
  // Without a mouse each call asks the driver again, so one that turns up later is found; after
  // that the stored count is returned.
  if (!MouseLayer().present) return Detect();
  return MouseLayer().buttons;
}

// After a child program the driver is reset (and so asked again for its buttons).
int MouseReset() { return Detect(); }

void MouseForget() {
  MouseLayerState& m = MouseLayer();
  // With present false the other calls do nothing or report nothing until MouseButtons or
  // MouseReset detects a mouse again.
  m.present = false;
  m.shown = false;
  m.swapped = false;
}

void MouseShow() {
  MouseLayerState& m = MouseLayer();
  // The shown flag stops repeats from reaching the platform, so one MouseHide undoes several
  // MouseShow calls.
  if (!m.present || m.shown) return;
  platform::MouseShowPointer(true);
  m.shown = true;
}

void MouseHide() {
  MouseLayerState& m = MouseLayer();
  if (!m.present || !m.shown) return;
  platform::MouseShowPointer(false);
  m.shown = false;
}

void MouseSetPos(ScreenParams& sp) {
  MouseLayerState& m = MouseLayer();
  if (!m.present) return;
  // The column arrives in keyCode and the row in character; with the initial range, column 90 and
  // row 0 become 80 and 1.
  int col = sp.keyCode, row = sp.character;
  if (col < m.rangeLeft) col = m.rangeLeft;
  if (col > m.rangeRight) col = m.rangeRight;
  if (row < m.rangeTop) row = m.rangeTop;
  if (row > m.rangeBottom) row = m.rangeBottom;
  platform::MouseSetPointer(col, row);
}

// The terminal's pointer cannot leave the screen; the range is kept to place the pointer.
void MouseRange(ScreenParams& sp) {
  MouseLayerState& m = MouseLayer();
  if (!m.present) return;
  m.rangeTop = sp.top;
  m.rangeLeft = sp.left;
  m.rangeBottom = sp.bottom;
  m.rangeRight = sp.right;
}

bool MouseMotion(ScreenParams& sp) {
  int horizontal = 0, vertical = 0;
  if (MouseLayer().present) platform::MouseMotionCounts(horizontal, vertical);
  sp.horizontalMotion = static_cast<int16_t>(horizontal);
  // This overwrites the ReadScreen mode, so a caller sharing the record must set readMode again
  // before reading cells.
  sp.readMode = static_cast<int16_t>(vertical);
  return horizontal != 0 || vertical != 0;
}

int MouseState(ScreenParams& sp) {
  sp.leftButton = 0;
  sp.rightButton = 0;
  // Without a mouse only the button fields are cleared; keyCode and character keep the last key.
  if (!MouseLayer().present) return 0;
  platform::MouseReading reading = platform::MouseRead();
  bool left = false, right = false;
  ReadButtons(reading, left, right);
  sp.leftButton = left ? -1 : 0;
  sp.rightButton = right ? -1 : 0;
  sp.keyCode = static_cast<int16_t>(reading.col);
  sp.character = static_cast<int16_t>(reading.row);
  sp.rawButtons = static_cast<int16_t>(reading.buttons);
  // The raw bits are returned, unaffected by a swap, and can include a third button that neither
  // flag shows.
  return reading.buttons;
}

// WaitKeyAt calls this first so that a button still held from an earlier click does not end its
// wait at once.
void MouseWaitRelease() {
  if (!MouseLayer().present) return;
  while (platform::MouseRead().buttons & 7) platform::IdleWait();
}

void LastClickPosition(int& col, int& row) {
  col = MouseLayer().lastClickCol;
  row = MouseLayer().lastClickRow;
}
