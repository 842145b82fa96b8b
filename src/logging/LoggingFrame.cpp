// SPDX-License-Identifier: MIT
// The logging frame: the entry box with its shading, the contest figures box, the key box
// with the station's title, the <Ctrl> Commands box and the message area.
#include "logging/LoggingFrame.h"

#include <string>
#include "state/ProgramState.h"
#include "logging/LoggingState.h"
#include "logstore/LogStore.h"
#include "radio/RadioState.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/Video.h"
#include "setup/Config.h"

namespace {

// Paints the fixed background of the logging screen, with no entry values. The parts overlap and
// later ones overwrite earlier ones: boxes first, then shading, rules, titles and the joints
// between the boxes. It ends by blanking rows 20 to 25, so the caller has to put message text and
// fields back afterwards.
constexpr int kKeyCol = 52;
// 46 shaded cells and a blank fill columns 3 to 49, just inside the box edge at column 50.
const std::string kShade = std::string(46, '\xB0') + " ";
const std::string kRule(46, '\xC4');
constexpr int kRuleRows[] = {3, 6, 11, 15};

std::string LogbookNameTail() {
  std::string name = Log().lastLoadedName.empty() ? Program().logbookName : Log().lastLoadedName;
  // The last eight characters are kept so the F3 line ends at column 77, inside the key box:
  // CONTEST2024 becomes TEST2024.
  return name.size() > 8 ? name.substr(name.size() - 8) : name;
}

void DrawContestBox() {
  const ScreenAttributes& a = Attrs();
  DrawBox(3, 27, 16, 18, 0, a.normal, a.normal, 0);
  PrintAt("BAND:", 16, 3, a.normal);
  PrintAt("SINCE LAST QSO:", 17, 3, a.normal);
  PrintAt("LAST 10 QSO RATE:    /hr", 18, 3, a.normal);
}

void DrawKeyList() {
  const ScreenAttributes& a = Attrs();
  bool contest = Program().contestMode;
  // An edited QSO keeps its number; a new one gets the number after the last.
  ShowSaveKeyLine(Logging().editMode ? Logging().editEntry : Log().count + 1);
  PrintAt("<F2>  =", 6, kKeyCol, a.highlight);
  PrintAt(contest ? "Printer is ON " : "Log Start Time", 6, 60, a.highlight);
  PrintAt("<F3>  = Edit Log: " + LogbookNameTail(), 7, kKeyCol, a.highlight);
  PrintAt("<F4>  = Clear Screen", 8, kKeyCol, a.highlight);
  PrintAt("<F5>  = Info on DX Prefix", 9, kKeyCol, a.highlight);
  if (Radio().lost) {
    PrintAt("<F6>  = Reset " + Radio().name, 10, kKeyCol, a.highlight);
  } else {
    PrintAt("<Esc> = Exit to Menu", 10, kKeyCol, a.highlight);
  }
  // Printed last on row 10, so in a contest it replaces the Esc or F6 line written just before.
  if (contest) PrintAt("<Alt> = Check Partial Call", 10, kKeyCol, a.highlight);
}

}  // namespace

void ShowSaveKeyLine(int qsoNumber) {
  // A blank stands where a minus sign would be, and the blank printed after the number wipes a
  // digit left by a longer one.
  std::string number = (qsoNumber < 0 ? "" : " ") + std::to_string(qsoNumber);
  PrintAt("<F1>  = Save QSO" + number + " ", 5, kKeyCol, Attrs().highlight);
}

void LoggingFrame(bool editMode, bool autoEntry) {
  const ScreenAttributes& a = Attrs();
  DrawBox(1, 50, 1, 19, 3, a.normal, a.normal, 0);
  for (int row = 2; row <= 18; ++row) PrintAt(kShade, row, 3, a.shading);
  for (int row : kRuleRows) PrintAt(kRule, row, 3, a.shading);
  if (Program().contestMode) DrawContestBox();

  DrawBox(50, 80, 1, 19, 3, a.normal, a.highlight, 0);
  PrintAt(kTitleRule, 4, 50, a.normal);
  std::string title = " " + Cfg().callsign + " LOGBOOK KEYS ";
  // Centres the title on column 66: a six-character callsign makes 21 characters, starting at 66 -
  // 10 = 56.
  PrintAt(title, 4, 66 - static_cast<int>(title.size()) / 2, a.normal);
  DrawKeyList();

  PrintAt("OPERATION: ", 3, kKeyCol, a.highlight);
  if (editMode) {
    PrintAt("EDIT IN PROGRESS", 3, 63, a.blinkHighlight);
  } else {
    // Both texts are padded to the 16 characters of the edit notice, so whichever is printed
    // covers the others.
    PrintAt(autoEntry ? "AUTOMATIC ENTRY " : "MANUAL ENTRY    ", 3, 63, a.highlight);
  }
  PrintAt("\xD1", 1, 50, a.normal);
  PrintAt("\xCF", 19, 50, a.normal);
  DrawCtrlCommandBox();
  for (int row = 20; row <= 25; ++row) PrintAt(std::string(80, ' '), row, 1, a.highlight);
}
