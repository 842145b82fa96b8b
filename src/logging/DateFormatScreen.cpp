// SPDX-License-Identifier: MIT
// The date-format chooser: today's date shown in each of the three formats; Enter takes the
// selected one. There is no way out but Enter, so a format is always chosen.
#include "state/ProgramState.h"
#include "logging/DateFormat.h"
#include "logstore/DateTime.h"
#include "platform/Clock.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/Video.h"
#include "setup/Config.h"

namespace {

// Draws the menu box once, then loops: repaint the three choices, wait for a key, and stop at
// Enter, when the chosen format is stored in Cfg().dateFormat. The selection is one number,
// current, counted from 1, and nothing here but the WaitNavKey call can change it.
constexpr int kFirstChoiceRow = 15;
constexpr int kChoiceCol = 31;
constexpr int kEnterKey = 13;

double LocalToday() {
  const platform::LocalDateTime now = platform::LocalNow();
  return DateSerial(now.year, now.month, now.day);
}

void DrawChooserFrame() {
  const ScreenAttributes& a = Attrs();
  DrawBox(1, 80, 1, 25, 3, a.normal, a.normal, 0);
  PrintAt("Choose the DATE FORMAT to be used for your logbook files from the menu.", 8, 5, a.normal);
  PrintAt("The format is used by " + kProgramName + " when entries are read from your logbook.", 9, 5,
          a.normal);
  DrawBox(23, 62, 13, 19, 3, a.highlight, a.highlight, 0);
  PrintAt("DATE Format:", 13, 25, a.highlight);
  PrintAt(kUpDownSymbol, 13, 57, a.highlight);
}

void ShowChoices(double today, int current) {
  const ScreenAttributes& a = Attrs();
  for (int i = 1; i <= 3; ++i) {
    // kDateFormats counts from 0 and the choices from 1, so choice 3 reads element 2 and is
    // printed on row 15 + 3 - 1 = 17.
    const std::string& format = kDateFormats[i - 1];
    const std::string line = FormatDateTime(today, " " + format + " ") + "   (" + format + ") ";
    // The box is drawn in the highlight attribute, so the selected row stands out by being printed
    // in normal.
    PrintAt(line, kFirstChoiceRow + i - 1, kChoiceCol, i == current ? a.normal : a.highlight);
  }
}

}  // namespace

void ChooseDateFormat() {
  DrawChooserFrame();
  const double today = LocalToday();
  int current = 1;
  for (;;) {
    ShowChoices(today, current);
    int key = 0;
    int wrap = 0;
    WaitNavKey(1, 1, 3, current, key, wrap);
    if (key == kEnterKey) break;
  }
  Cfg().dateFormat = kDateFormats[current - 1];
}
