// SPDX-License-Identifier: MIT
// The main menu's own actions: the edit-by-callsign prompt, the contest-mode switch and the
// EXIT question.
#include "core/MenuActions.h"
#include <string>
#include "state/ProgramState.h"
#include "state/Clock.h"
#include "logstore/LogRecord.h"
#include "openlogbook/OpenLogbook.h"
#include "review/EditScreen.h"
#include "screen/Attributes.h"
#include "screen/Choosers.h"
#include "screen/FieldEditor.h"
#include "screen/Video.h"
#include "setupscreen/ContestSetup.h"

namespace {

const char* const kEditPrompt = "Enter a CALLSIGN pattern for EDIT";
constexpr int kPatternWidth = 12;   // as wide as a callsign

}  // namespace

void EditByCallsign() {
  PrintAt(kEditPrompt + kArrow, 22, 19, Attrs().normal);
  // The field starts as 12 blanks; trimmed after the edit, an untouched one becomes the empty
  // pattern that returns to the menu.
  std::string pattern(kPatternWidth, ' ');
  int col = 55;
  Editor().upperCase = true;
  EditField(22, col, pattern);
  pattern = RightTrim(pattern);
  if (pattern.empty()) return;
  Program().editPattern = pattern;
  ClearScreen(Attrs().normal);
  EditByPattern(pattern);
}

void ToggleContestMode() {
  Program().contestMode = !Program().contestMode;
  // Leaving contest mode needs no more here: the next menu pass zeroes the serial number and
  // clears the contest flags.
  if (!Program().contestMode) return;
  // Stays off through the setup and the logbook prompt; ReopenFiles turns it on again at the next
  // pass.
  Clock().boxOn = false;
  ContestSetup();
  OpenOrLoad(false);
}

// True means leave: CarryOutItem negates it, which ends the menu loop.
bool ConfirmExit() {
  bool yes = false;
  AskYesNo("", 19, 61, yes);
  if (!yes) return false;
  SetBorderColour(0);
  ClearScreen(MakeAttr(7, 0));
  return true;
}
