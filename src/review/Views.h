// SPDX-License-Identifier: MIT
// The detail and quick views of the log, the worked-before history, and the shared
// "read entry" / "output entry" routines that write entries to the output channel and page.
#pragma once
#include <string>

constexpr int kOutputChannel = 5;   // view and print output (screen device or printer)

enum class OutputKind { Screen = 1, Printer = 2, QslLabel = 3 };

// Paging state of one output run (shared with the logbook print).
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

// Main-menu views; both return at once when the log is empty.
void DetailView();
void QuickView();
void View(bool detailed);

// The logging screen's ^V: earlier QSOs with the entry record's callsign, newest first.
void WorkedBeforeView();

// Reads entry `position` into the working record and swallows one waiting key; Esc sets
// the abort flag.
void ReadEntry(int position);

// Writes the working record in the detailed or single-line layout to the output channel.
// On the screen it pages and may move `position`; the caller goes on with position + 1.
// `first` must be true on the first call of a run; it is cleared here.
void OutputEntry(OutputKind kind, int& position, bool detailed, bool& first);
