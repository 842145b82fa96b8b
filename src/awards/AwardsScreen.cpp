// SPDX-License-Identifier: MIT
// The standings screen, reached from the main menu and the logging screen's Ctrl commands;
// the caller repaints its own screen afterwards.
#include "awards/AwardsScreen.h"

#include <algorithm>
#include <string>
#include <vector>
#include "awards/NewOneMark.h"
#include "awards/Standings.h"
#include "state/ProgramState.h"
#include "dxdata/DxccTable.h"
#include "state/Clock.h"
#include "logstore/LogRecord.h"
#include "logstore/LogStore.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/Video.h"

namespace {

constexpr int kFirstRow = 3;
constexpr int kLastRow = 22;
// Twenty rows of text, from row 3 to row 22. A page key moves by this many lines, and the last top
// line is worked out from it.
constexpr int kRows = kLastRow - kFirstRow + 1;
constexpr int kTextCol = 3;
constexpr int kTextWidth = 76;
constexpr int kKeyRow = 24;
constexpr int kEscCode = 27;
constexpr int kPgUpCode = 73;
constexpr int kPgDnCode = 81;

const char* const kTitle = " AWARDS - DXCC, WAS, WAZ ";
const char* const kKeys = " <PgUp> <PgDn> = Page   <Esc> = Return ";

// Goes through every text row, even below the end of a short report, where an empty string is
// printed in place of the line of an earlier page.
void DrawPage(const std::vector<std::string>& lines, int top) {
  const ScreenAttributes& a = Attrs();
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    const size_t n = static_cast<size_t>(top + row - kFirstRow);
    PrintAt(FitField(n < lines.size() ? lines[n] : "", kTextWidth), row, kTextCol, a.normal);
  }
  PrintAt(kUpDownSymbol + kKeys, kKeyRow, 20, a.highlight);
}

void ShowStandings() {
  const ScreenAttributes& a = Attrs();
  const std::vector<std::string> lines = StandingsReport(LoggedStandings(), DxccTableInUse());
  const std::string title = kTitle + std::string("(") + RightTrim(Log().lastLoadedName) + ") ";
  ClearScreen(a.normal);
  DrawBox(1, 80, 1, 25, 3, a.normal, a.normal, 0);
  // Centred on the 80 columns: a title of 40 characters starts at column 41 - 20 = 21 and ends at
  // column 60.
  PrintAt(title, 1, 41 - static_cast<int>(title.size()) / 2, a.highlight);
  // The last top line still fills the page: 50 report lines give 30, and a report of 20 lines or
  // fewer gives 0 and cannot scroll.
  const int lastTop = std::max(0, static_cast<int>(lines.size()) - kRows);
  int top = 0;
  for (;;) {
    DrawPage(lines, top);
    int current = top;
    int key = 0;
    int wrap = 0;
    WaitNavKey(0, 1, lastTop, current, key, wrap);
    if (key == kEscCode) return;
    // Page keys count from the top line now shown and replace whatever the wait left in current.
    // The clamp below keeps the result in range: with 50 lines, a page down from 20 asks for 40
    // and gets 30.
    if (key == kPgDnCode) current = top + kRows;
    if (key == kPgUpCode) current = top - kRows;
    if (wrap != 0) current = wrap > 0 ? lastTop : 0;   // the ends stop the list
    top = std::clamp(current, 0, lastTop);
  }
}

}  // namespace

void AwardsScreen() {
  // The clock would write over the screen; the caller's screen shows it again.
  ClockState& clock = Clock();
  // Both settings are copied before they are switched off, and go back once ShowStandings has
  // returned.
  const int displayMode = clock.displayMode;
  const bool boxOn = clock.boxOn;
  clock.displayMode = kClockNone;
  clock.boxOn = false;
  ShowStandings();
  clock.displayMode = displayMode;
  clock.boxOn = boxOn;
}
