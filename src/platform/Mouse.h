// SPDX-License-Identifier: MIT
// The terminal's mouse, in text cells, as the mouse driver would report it.
#pragma once

namespace platform {

struct MouseReading {
  int col = 1;      // pointer cell, 1-based
  int row = 1;
  int buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
};

// Number of buttons of the pointing device, 0 when the terminal has no mouse.
int MouseDetect();

MouseReading MouseRead();

// Motion in mickeys (8 per cell) since the last call.
void MouseMotionCounts(int& horizontal, int& vertical);

// Pointer shape and placement: kept for the program's bookkeeping; a terminal draws its own.
void MouseSetPointer(int col, int row);
void MouseShowPointer(bool shown);

}  // namespace platform
