// SPDX-License-Identifier: MIT
// The QSO list of the logging screen: a window of eleven entries moved over the log, from
// which F3 picks the QSO to edit.
#include "logging/QsoList.h"

#include <algorithm>
#include "state/ProgramState.h"
#include "state/Clock.h"
#include "logging/LoggingState.h"
#include "logstore/LogStore.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/Video.h"

namespace {

constexpr int kWindowRows = 11;
constexpr int kFirstRow = 7;
constexpr int kNumberCol = 6;
constexpr int kCallCol = 12;
constexpr int kPlaceCol = 23;
constexpr int kBarWidth = 68;
constexpr int kEnterKey = 13;
constexpr int kEscKey = 27;

struct ListWindow {
  int first;
  int selected;
};

std::string LogbookInUse() {
  return Log().lastLoadedName.empty() ? Program().logbookName : Log().lastLoadedName;
}

// Keeps the window inside the log.
void ClampWindow(ListWindow& w, int count) {
  // This runs before the end check, which may still move the selection. With 5 entries a start of
  // -5 becomes 1, then 1 + 10 > 5 puts the selection on entry 5.
  if (w.first < 1) {
    w.first = 1;
    w.selected = 1;
  }
  // With 30 entries a start of 21 would end at 31, so it goes back to 20 with entry 30 selected.
  if (w.first + kWindowRows - 1 > count) {
    w.first = std::max(1, count - kWindowRows + 1);
    w.selected = count;
  }
  w.selected = std::clamp(w.selected, w.first, std::min(count, w.first + kWindowRows - 1));
}

void DrawListBoxes() {
  const ScreenAttributes& a = Attrs();
  DrawBox(5, 75, 2, 5, 3, a.highlight, a.highlight, 0);
  PrintAt("Select a QSO using " + kUpDownSymbol + " then hit the Enter " + kEnterSymbol +
              " key to edit the log.",
          3, 7, 0);
  PrintAt("Hit <Esc> to exit from EDIT and return to regular logging...", 4, 7, 0);
  DrawBox(5, 75, 6, 18, 3, a.highlight, a.highlight, 0);
}

// The callsign comes from the index in memory; the other columns need the record, so each row
// drawn overwrites the work buffer.
void DrawListRows(const ListWindow& w, int count) {
  LogStore& log = Log();
  const ScreenAttributes& a = Attrs();
  int last = std::min(count, w.first + kWindowRows - 1);
  for (int n = w.first; n <= last; ++n) {
    int row = kFirstRow + n - w.first;
    PrintAt(" " + std::to_string(n) + "    ", row, kNumberCol, 0);
    PrintAt(log.index[n].callsign, row, kCallCol, 0);
    ReadRecord(RecordNumberFor(n));
    const LogRecord& rec = log.buffers[kWorkBuffer];
    PrintAt("\xB3" + rec.name + "\xB3" + rec.city + "\xB3" + rec.state + "\xB3" + rec.country, row,
            kPlaceCol, 0);
    PaintCells(0, row, kNumberCol, n == w.selected ? a.normal : a.highlight, kBarWidth);
  }
}

}  // namespace

// Each pass redraws the window, waits for a key and moves the bar or scrolls by one entry. Clock
// mode and screen are changed only while the list is open and put back on both ways out.
int ChooseQsoToEdit() {
  LogStore& log = Log();
  LoggingState& state = Logging();
  // The copy is needed because an edited QSO is later written from the entry buffer.
  log.buffers[kSpotBuffer] = log.buffers[kEntryBuffer];
  state.savedCount = log.count;
  state.savedAutoEntry = Program().autoEntry;
  int count = log.count;
  int mode = Clock().displayMode;
  Clock().displayMode = kClockQsoList;
  CurrentScreen screen = Program().screen;
  Program().screen = CurrentScreen::QsoList;
  ListWindow w{state.listFirst, state.listSelected};
  // The old position is reused only for the same logbook with at least 11 entries. Otherwise the
  // list opens at its end: 40 entries give a window of 30 to 40 with 40 selected.
  if (LogbookInUse() != state.listLogName || count < kWindowRows) {
    w.first = count - kWindowRows + 1;
    w.selected = count;
  }
  DrawListBoxes();
  ClampWindow(w, count);
  int chosen = 0;
  for (;;) {
    DrawListRows(w, count);
    // A log shorter than the window limits the bar to the rows that hold entries.
    int rows = std::min(count, kWindowRows);
    int current = kFirstRow + w.selected - w.first;
    int key = 0;
    int wrap = 0;
    WaitNavKey(kFirstRow, 1, kFirstRow + rows - 1, current, key, wrap);
    if (wrap > 0) {
      ++w.first;
      w.selected = w.first + kWindowRows - 1;
      ClampWindow(w, count);
    } else if (wrap < 0) {
      --w.first;
      w.selected = w.first;
      ClampWindow(w, count);
    } else {
      // Turns the bar's screen row back into an entry number: row 9 with the window at 30 is entry
      // 32.
      w.selected = w.first + current - kFirstRow;
    }
    if (key == kEnterKey) {
      chosen = w.selected;
      break;
    }
    if (key == kEscKey) break;
  }
  // The position is kept after Esc too, so the next opening returns to it.
  state.listFirst = w.first;
  state.listSelected = w.selected;
  state.listLogName = LogbookInUse();
  Clock().displayMode = mode;
  Program().screen = screen;
  return chosen;
}

