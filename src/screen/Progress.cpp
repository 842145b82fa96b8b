// SPDX-License-Identifier: MIT
// The progress panel shown during long runs (loading, sorting): a bar over a percent scale.
#include <cmath>
#include <string>
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Video.h"

namespace {

constexpr int kBarCells = 51;
constexpr int kBarCol = 15;
const std::string kScaleLine = "\xC3" + std::string(49, '\xC1') + "\xB4";
const std::string kScaleLabels = "0%   10   20   30   40   50   60   70   80  90  100%";

int BarCells(int first, int last, int current) {
  int span = last - first + 1;
  if (span <= 0) return kBarCells;  // nothing to run over: complete
  double cells = std::nearbyint(static_cast<double>(current) / span * kBarCells);
  if (cells > kBarCells) return kBarCells;
  if (cells < 0) return 0;
  return static_cast<int>(cells);
}

}  // namespace

void ShowProgress(int first, int last, int current, int row, bool& firstCall) {
  int cells = BarCells(first, last, current);
  PrintAt(std::string(cells, '\xB2'), row + 1, kBarCol, 0);
  LocateCursor(row + 1, cells + 14, true);
  if (firstCall) {
    firstCall = false;
    DrawBox(12, 68, row, row + 3, 3, Attrs().highlight, Attrs().highlight, 7);
    PrintAt(kScaleLine, row + 1, kBarCol, 0);
    PrintAt(kScaleLabels, row + 2, kBarCol, 0);
  }
}
