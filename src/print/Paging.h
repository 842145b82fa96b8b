// SPDX-License-Identifier: MIT
// What the views and the print share for one output run: the output channel and kind, the
// paging state, and reading the entry to output.
#pragma once

constexpr int kOutputChannel = 5;   // view and print output (screen device or printer)

enum class OutputKind { Screen = 1, Printer = 2, QslLabel = 3 };

// Paging state of one output run (the views and the logbook print).
struct PagingState {
  bool headingsWanted = true;
  int lineCounter = 1;       // starts at 1 on each page
  int pageNumber = 1;
  int recordsOnPage = 0;
  int linesPerRecord = 5;    // 5, or 2 after a notepad was shown
  bool searchAllLogbooks = false;  // F1 = Edit is blanked in the key line
  int lastPosition = 0;      // the run's last entry when it ends before the QSO count (0: count)
};
PagingState& Paging();

// Reads entry `position` into the working record and swallows one waiting key; Esc sets
// the abort flag.
void ReadEntry(int position);
