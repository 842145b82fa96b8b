// SPDX-License-Identifier: MIT
// Moving a selection over a grid of menu positions by keys, Tab and the mouse.
#include <algorithm>
#include <string>
#include "platform/Clock.h"
#include "screen/Choosers.h"
#include "screen/FieldEditor.h"
#include "screen/Mouse.h"
#include "screen/ToolkitHooks.h"
#include "screen/Video.h"

namespace {

// Turns one key press or mouse click into a new grid position or a result code. Each call waits in
// a poll loop, applies the single event, clamps the position and returns, so the caller repaints
// and calls again while the result is 0. The position left behind is remembered between calls,
// which lets a click on the current position count as Enter.
constexpr int kCodeTab = 9;
constexpr int kCodeEnter = 13;
constexpr int kCodeEsc = 27;
constexpr int kCodeUp = 72;
constexpr int kCodeLeft = 75;
constexpr int kCodeRight = 77;
constexpr int kCodeDown = 80;

constexpr int kResultEsc = 1;
constexpr int kResultEnter = 2;

// The position left by the previous call, for the click-to-choose test.
int previousCol = -1;
int previousRow = -1;

// The grid column whose click zone (x - 1 ... x + step - 2) holds the pointer column.
bool GridColumnAt(int firstCol, int colStep, int lastCol, int pointerCol, int& gridCol) {
  if (colStep == 0) return false;
  for (int x = firstCol; colStep > 0 ? x <= lastCol : x >= lastCol; x += colStep) {
    // Zones of neighbouring columns meet without a gap: with firstCol 5 and colStep 19, column 5
    // takes 4 to 22 and column 24 takes 23 to 41.
    int lo = x - 1, hi = x + colStep - 2;
    if (lo > hi) std::swap(lo, hi);
    if (pointerCol >= lo && pointerCol <= hi) {
      gridCol = x;
      return true;
    }
  }
  return false;
}

}  // namespace

void ChooseGrid(int firstCol, int colStep, int lastCol, int firstRow, int rowStep, int lastRow,
                int& col, int& row, int& result) {
  result = 0;
  ScreenParams pointer = Params();
  pointer.keyCode = static_cast<int16_t>(col - 1);
  pointer.character = static_cast<int16_t>(row);
  MouseSetPos(pointer);
  MouseShow();

  ScreenParams& sp = Params();
  std::string keys;
  for (;;) {
    InputPoll(sp, keys);
    if (!keys.empty() || sp.leftButton != 0 || sp.rightButton != 0) break;
    IdleRefresh();
    platform::IdleWait();
  }

  if (!keys.empty()) {
    // A key without a character arrives as a zero byte and its scan code, so the last byte serves
    // both kinds.
    int code = static_cast<unsigned char>(keys.back());
    switch (code) {
      case kCodeDown: row += rowStep; break;
      case kCodeUp: row -= rowStep; break;
      case kCodeRight: col += colStep; break;
      case kCodeLeft: col -= colStep; break;
      case kCodeTab:
        row += rowStep;
        // Only Tab wraps; the arrows stop at the edge through the clamp below.
        if (row > lastRow) {
          col += colStep;
          row = firstRow;
          if (col > lastCol) col = firstCol;
        }
        break;
      case kCodeEsc: result = kResultEsc; break;
      case kCodeEnter: result = kResultEnter; break;
      default: result = code; break;
    }
  } else if (sp.leftButton != 0) {
    int pointerCol = sp.keyCode, pointerRow = sp.character, gridCol = 0;
    if (pointerRow >= firstRow && pointerRow <= lastRow &&
        GridColumnAt(firstCol, colStep, lastCol, pointerCol, gridCol)) {
      col = gridCol;
      row = pointerRow;
      if (col == previousCol && row == previousRow) result = kResultEnter;
      // Gives the button time to come up, as a press still held at the next call could count as
      // the choosing click.
      Pause(0.3);
    } else {
      // The label's code is added to FieldNo, so the caller must set that to 1 first: <F10> gives
      // 1001, and 900 / 100 + 59 is 68.
      KeyLabelClick();
      int fieldNo = Editor().FieldNo;
      // With FieldNo 1 on entry, a clicked "<F1>" ... "<F10>" label becomes that key's
      // scan code 59 ... 68.
      if (fieldNo > kNavEsc)
        result = kResultEsc;
      else if (fieldNo > 1000)
        result = (1901 - fieldNo) / 100 + 59;
    }
  } else if (sp.rightButton != 0) {
    result = kResultEsc;
    Pause(0.25);
  }

  row = std::clamp(row, std::min(firstRow, lastRow), std::max(firstRow, lastRow));
  col = std::clamp(col, std::min(firstCol, lastCol), std::max(firstCol, lastCol));
  // Stored after clamping and for keys too, so one click on a position reached by arrows chooses
  // it.
  previousCol = col;
  previousRow = row;
  MouseHide();
}
