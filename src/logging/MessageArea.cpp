// SPDX-License-Identifier: MIT
// Saving and restoring rows 20 to 25 of the logging screen.
#include "logging/MessageArea.h"

#include "platform/Video.h"

namespace {

constexpr int kFirstRow = 20;
// Both end rows count: 25 - 20 + 1 = 6 rows.
constexpr int kRows = platform::kScreenRows - kFirstRow + 1;

// There is a single copy, so a second save replaces the first and saves cannot be nested.
struct SavedArea {
  bool saved = false;
  platform::Cell cells[kRows][platform::kScreenCols];
};

SavedArea& Saved() {
  static SavedArea area;
  return area;
}

}  // namespace

void SaveMessageArea() {
  SavedArea& area = Saved();
  platform::VideoMemory& video = platform::Video();
  for (int r = 0; r < kRows; ++r) {
    // Screen rows count from 1 but cells from 0, so row 20 is cells[19].
    for (int c = 0; c < platform::kScreenCols; ++c) area.cells[r][c] = video.cells[kFirstRow - 1 + r][c];
  }
  area.saved = true;
}

void RestoreMessageArea() {
  SavedArea& area = Saved();
  // The flag stays set after a restore, so the same copy can be put back repeatedly.
  if (!area.saved) return;
  platform::VideoMemory& video = platform::Video();
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < platform::kScreenCols; ++c) video.cells[kFirstRow - 1 + r][c] = area.cells[r][c];
  }
}
