// SPDX-License-Identifier: MIT
// The search's output menu: disk file, screen, printer or QSL labels, and the two options
// toggled with F1 (match capital and small letters) and F2 (search all logbooks).
#include <string>

#include "review/Search.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/Video.h"

namespace {

constexpr int kFirstRow = 10;
constexpr int kRowStep = 2;
constexpr int kLastRow = 16;
constexpr int kNameCol = 36;
constexpr int kBarCol = 35;
constexpr int kBarWidth = 12;
constexpr int kYesCol = 55;
constexpr int kNoCol = 60;
constexpr int kEnterKey = 13;
constexpr int kEscKey = 27;
constexpr int kF1Key = 59;
constexpr int kF2Key = 60;

const char* const kOutputs[] = {"Disk File", "Screen", "Printer", "QSL Labels"};

void ShowOption(const std::string& text, int row, bool yes) {
  PrintAt(text, row, 18, Attrs().normal);
  PaintCells(0, row, yes ? kYesCol : kNoCol, Attrs().highlight, 5);
}

void DrawOutputMenu(int chosenRow) {
  const int hl = Attrs().highlight;
  DrawBox(24, 58, 7, 19, 3, hl, hl, 0);
  PrintAt(" SEARCH results output to:", 7, 26, hl);
  for (int i = 0; i < 4; ++i) {
    int row = kFirstRow + i * kRowStep;
    PrintAt(kOutputs[i], row, kNameCol, hl);
    PaintCells(0, row, kBarCol, row == chosenRow ? Attrs().normal : hl, kBarWidth);
  }
  ShowOption("<F1>  Match capital & small letters?  YES   NO ", 23, !SearchOpts().ignoreCase);
  ShowOption("<F2>  Search all available logbooks?  YES   NO ", 24, SearchOpts().allLogbooks);
}

}  // namespace

bool ChooseSearchOutput(SearchOutput& output) {
  int row = kFirstRow + kRowStep;   // "Screen"
  for (;;) {
    DrawOutputMenu(row);
    int key = 0;
    int wrap = 0;
    WaitNavKey(kFirstRow, kRowStep, kLastRow, row, key, wrap);
    if (key == kEscKey) return false;
    if (key == kEnterKey) break;
    if (key == kF1Key) SearchOpts().ignoreCase = !SearchOpts().ignoreCase;
    if (key == kF2Key) SearchOpts().allLogbooks = !SearchOpts().allLogbooks;
  }
  output = static_cast<SearchOutput>((row - kFirstRow) / kRowStep);
  return true;
}
