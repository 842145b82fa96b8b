// SPDX-License-Identifier: MIT
// Private state of the mouse layer, shared by the layer and the input poll.
#pragma once
#include "platform/Mouse.h"

struct MouseLayerState {
  bool present = false;   // a pointing device answered
  int buttons = 0;        // 0, 1, 2 or 3
  bool shown = false;     // the pointer is shown by this layer
  bool swapped = false;   // left and right exchanged (never turned on)
  int rangeTop = 1;       // the pointer range
  int rangeLeft = 1;
  int rangeBottom = 25;
  int rangeRight = 80;
  int lastClickCol = 80;  // pointer cell of the last reported button
  int lastClickRow = 1;
};

MouseLayerState& MouseLayer();

// Left and right button of a reading, exchanged when the buttons are swapped.
void ReadButtons(const platform::MouseReading& reading, bool& left, bool& right);
