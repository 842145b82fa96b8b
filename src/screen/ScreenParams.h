// SPDX-License-Identifier: MIT
// The screen parameter record through which the toolkit and the mouse layer exchange the last
// input event, the video environment, the current rectangle and the box parameters.
#pragma once
#include <cstdint>

struct ScreenParams {
  int16_t shiftState = 0;      // shift flags of the last event (low 4 bits)
  int16_t keyCode = 0;         // scan code; pointer column while a button is reported
  int16_t character = 0;       // character code; pointer row while a button is reported
  int16_t leftButton = 0;      // nonzero while the left button is reported
  int16_t rightButton = 0;     // nonzero while the right button is reported
  int16_t cursorStart = 6;     // scan lines of the cursor shown by WaitKeyAt
  int16_t cursorEnd = 7;
  uint16_t videoSegment = 0xB800;
  int16_t adapterFlags = 0;
  int16_t rows = 25;
  int16_t columns = 80;
  int16_t videoMode = 3;
  int16_t mouseButtons = 0;    // 0 when there is no mouse
  int16_t top = 1;             // the current rectangle, 1-based, inclusive
  int16_t left = 1;
  int16_t bottom = 25;
  int16_t right = 80;
  int16_t boxStyle = 1;
  int16_t borderAttr = 0;
  int16_t shadowAttr = 0;
  int16_t shadowDirection = 0;
  int16_t fillAttr = 0;
  int16_t fillChar = 176;      // fill for cells uncovered by MoveBlock (0 = blank)
  int16_t readMode = 0;        // ReadScreen mode; also the mouse's vertical motion count
  int16_t horizontalMotion = 0;
  int16_t shadowWidth = 2;
  int16_t shadowHeight = 1;
  int16_t snowFlag = 0;
  int16_t transferCount = 0;   // cells for ReadScreen, rows or columns for MoveBlock
  int16_t rawButtons = 0;      // button bits of the last mouse reading
  int32_t memoryReserve = 17000;
};

ScreenParams& Params();
