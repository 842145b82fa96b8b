// SPDX-License-Identifier: MIT
// The logging screen's jump to a field by the hot letter of its label, while Alt is held.
#include <array>
#include <string>
#include "state/ProgramState.h"
#include "platform/Clock.h"
#include "screen/Attributes.h"
#include "screen/Choosers.h"
#include "screen/FieldEditor.h"
#include "screen/Mouse.h"
#include "screen/Video.h"

namespace {

struct Cell {
  int row, col;
};

// The hot letters of the field labels; the date and time labels only in manual entry.
constexpr std::array<Cell, 12> kHotLetters = {{
    {2, 3}, {4, 10}, {5, 10}, {7, 3}, {8, 6}, {9, 5}, {10, 5}, {12, 3}, {13, 3}, {14, 3},
    {17, 3}, {18, 3},
}};
constexpr std::array<Cell, 3> kManualHotLetters = {{{12, 28}, {13, 28}, {14, 28}}};

// Field number by the scan code of its letter: C S R N Y A U F M P K Q I D T O.
struct LetterField {
  int scan, field;
};
constexpr std::array<LetterField, 16> kLetterFields = {{
    {46, 1}, {31, 2}, {19, 3}, {49, 4}, {21, 5}, {30, 6}, {22, 7}, {33, 8},
    {50, 9}, {25, 10}, {37, 11}, {16, 12}, {23, 13}, {32, 14}, {20, 15}, {24, 16},
}};

constexpr int64_t kWaitMs = 250;

}  // namespace

int HotLetterJump() {
  const int hl = Attrs().highlight;
  for (const Cell& c : kHotLetters) PaintCells(0, c.row, c.col, hl, 1);
  PrintAt("K", 16, 2, hl);
  if (!Program().autoEntry)
    for (const Cell& c : kManualHotLetters) PaintCells(0, c.row, c.col, hl, 1);

  ScreenParams& sp = Params();
  std::string keys;
  const int64_t deadline = platform::MonotonicMs() + kWaitMs;
  int scan = 0;
  for (;;) {
    InputPoll(sp, keys);
    if (!keys.empty()) {
      scan = sp.keyCode;
      break;
    }
    int64_t left = deadline - platform::MonotonicMs();
    if (left <= 0) break;
    platform::IdleWait(static_cast<int>(left));
  }
  for (const LetterField& lf : kLetterFields)
    if (lf.scan == scan) Editor().FieldNo = lf.field;
  return scan;
}
