// SPDX-License-Identifier: MIT
// The main menu loop: each pass closes and reopens the files, draws the menu from scratch,
// lets the user choose one of the 14 items and carries it out. Unexpected errors thrown by
// any screen below it end up here once the trap is armed.
#include "core/MainMenu.h"
#include <new>
#include "awards/AwardsScreen.h"
#include "core/ContestHandOff.h"
#include "core/ErrorTrap.h"
#include "core/MenuActions.h"
#include "state/ProgramState.h"
#include "core/ShellMenu.h"
#include "state/Clock.h"
#include "logging/LoggingScreen.h"
#include "logstore/LogStore.h"
#include "openlogbook/LogbookFrame.h"
#include "openlogbook/OpenLogbook.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "print/LogbookPrint.h"
#include "radio/RadioLink.h"
#include "radio/RadioState.h"
#include "review/Search.h"
#include "review/Sort.h"
#include "review/Views.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/FieldEditor.h"
#include "screen/Video.h"
#include "setup/ContestSettings.h"
#include "setupscreen/LoadConfig.h"

namespace {

// The grid of bar positions.
constexpr int kLeftCol = 3;
constexpr int kRightCol = 43;
constexpr int kFirstRow = 7;
constexpr int kLastRow = 19;
constexpr int kRowStep = 2;
constexpr int kItemWidth = 35;
constexpr int kBarWidth = 36;

constexpr int kExitCol = kRightCol;
constexpr int kExitRow = 19;
constexpr int kEditCol = kLeftCol;
constexpr int kEditRow = 19;
constexpr int kStartCol = kLeftCol;   // "LOG new entries - AUTOMATIC mode"
constexpr int kStartRow = 15;

// ChooseGrid's results.
constexpr int kChoiceMoved = 0;
constexpr int kChoiceEsc = 1;
constexpr int kChoiceEnter = 2;
constexpr int kAwardsKey = 'W';
constexpr int kAwardsKeyLower = 'w';

const char* const kStandby = " Standby ";
const char* const kMainMenuTitle = "\xB5 MAIN MENU \xC6";
constexpr int kDetailRow = 23;  // below the menu boxes, left of the clock
const char* const kSortedBy = "\xB5 SORTED by ";
const char* const kHint = " Use <Arrow> or <Tab> keys - THEN hit ";

// Errors thrown while the pass draws the menu, before the user was asked for anything. A
// second one in a row would come back on every pass: that ends the program instead.
int drawingErrors = 0;

struct MenuItem {
  int row;
  const char* left;
  const char* leftContest;    // nullptr: the same text in both modes
  const char* right;
  const char* rightContest;
};

const MenuItem kItems[] = {
    {7, "VIEW in DETAIL entries in logbook", nullptr, "LOAD new logbook entries from disk",
     nullptr},
    {9, "QUICK VIEW entries in ", nullptr, "SORT logbook file by any field",
     "Run and print DUPE CHECKSHEET"},
    {11, "PRINT logbook record pages", "PRINT CONTEST entry logbook",
     "SEARCH log - Print/File/QSL options", nullptr},
    {13, "QSL LABELS output to printer", nullptr, "NORMAL mode - switch for CONTEST",
     "CONTEST mode - switch for NORMAL"},
    {15, "LOG new entries - AUTOMATIC mode", nullptr, "RUN another PROGRAM or DOS", nullptr},
    {17, "LOG new entries - MANUAL mode", nullptr, "SETUP program configuration", nullptr},
    {19, "EDIT an entry - based on callsign", nullptr, "EXIT from program", nullptr},
};

std::string LastChars(const std::string& text, size_t count) {
  return text.size() <= count ? text : text.substr(text.size() - count);
}

void ShowBar(int col, int row, int attr) { PaintCells(0, row, col - 1, attr, kBarWidth); }

// Every pass starts with the files closed and reopened and the logbook frame drawn afresh.
void ReopenFiles() {
  PrintAt(kStandby, 25, 68, Attrs().highlight);
  platform::FileCloseAll();
  RadioClosePorts();
  try {
    OpenLogFiles();
  } catch (const platform::ProgramError& error) {
    // A logbook that cannot be reopened (its directory gone, the disk removed) must not
    // throw the menu into a loop of passes: say so and let the user load another one.
    if (!Program().trapArmed) throw;
    TrapError(error.number);
  }
  HideCursor();
  Clock().boxOn = true;
  LogbookFrame(true);
}

void DrawBoxes() {
  const int normal = Attrs().normal;
  DrawBox(1, 80, 6, 20, 1, normal, normal, 0);
  DrawBox(40, 80, 6, 20, 1, normal, normal, 0);
  PrintAt("\xC2", 6, 40, normal);
  PrintAt("\xC1", 20, 40, normal);
}

void ShowBottomLine() {
  const int normal = Attrs().normal;
  if (!Program().pendingMessage.empty()) {
    platform::Tone(100, 10);
    PrintAt("\xB5" + Program().pendingMessage + "\xC6", 25, 3, normal);
    Program().pendingMessage.clear();
  }
  if (!Program().pendingDetail.empty()) {
    PrintAt(Program().pendingDetail, kDetailRow, 3, normal);
    Program().pendingDetail.clear();
  }
  if (Log().sorted) {
    platform::FileOpen(kSortChannel, LogFileName(".IDX"), platform::FileMode::Random, 2);
    PrintAt(kSortedBy + Log().sortFieldName + " \xC6", 25, 3, normal);
  }
  PrintAt(kMainMenuTitle, 25, 35, normal);
}

void ResetScreenFlags() {
  Clock().displayMode = kClockNone;
  Program().screen = CurrentScreen::MainMenu;
  Program().autoEntry = false;
  Program().detailView = false;
  Program().editPattern.clear();
}

// Contest mode always starts on the logging item; normal mode clears the contest flags.
void ApplyModeToPosition() {
  ContestSettings& contest = Contest();
  if (Program().contestMode) {
    Program().menuCol = kStartCol;
    Program().menuRow = kStartRow;
    contest.multiplierInUse = !RightTrim(contest.multiplierTitle).empty();
  } else {
    contest.serialNumber = 0;
    contest.separateDupeSheets = false;
    contest.printerOn = false;
    contest.multiplierInUse = false;
  }
}

void DrawItems() {
  const int normal = Attrs().normal;
  for (int row = kFirstRow; row <= kLastRow; row += kRowStep) {
    PrintAt(FitField(MainMenuItemText(kLeftCol, row), kItemWidth) + "  ", row, kLeftCol - 1,
            normal);
    PrintAt(FitField(MainMenuItemText(kRightCol, row), kItemWidth) + "  ", row, kRightCol - 1,
            normal);
  }
}

// Moves the bar until an item is chosen; the chosen position is remembered. W (a key the
// menu has no other use for) asks for the award standings instead: false then.
bool ChooseItem(int& col, int& row) {
  col = Program().menuCol;
  row = Program().menuRow;
  ShowBar(col, row, Attrs().highlight);
  if (Program().goToEdit) {
    Program().goToEdit = false;
    ShowBar(col, row, Attrs().normal);
    col = kEditCol;
    row = kEditRow;
    ShowBar(col, row, Attrs().highlight);
  } else {
    for (;;) {
      const int oldCol = col;
      const int oldRow = row;
      int result = kChoiceMoved;
      Editor().FieldNo = 1;
      {
        IdleSavePoint savePoint;
        ChooseGrid(kLeftCol, kRightCol - kLeftCol, kRightCol, kFirstRow, kRowStep, kLastRow,
                   col, row, result);
      }
      if (result == kAwardsKey || result == kAwardsKeyLower) return false;
      if (result == kChoiceEsc) {
        col = kExitCol;
        row = kExitRow;
      } else if (result != kChoiceMoved && result != kChoiceEnter) {
        PrintAt(kHint + kEnterSymbol, 5, 21, Attrs().highlight);
      }
      if (col != oldCol || row != oldRow) {
        ShowBar(oldCol, oldRow, Attrs().normal);
        ShowBar(col, row, Attrs().highlight);
      }
      if (result == kChoiceEnter) break;
    }
  }
  row |= 1;
  Program().menuCol = col;
  Program().menuRow = row;
  return true;
}

// Returns false when the program is to end.
bool CarryOutItem(int col, int row) {
  if (col == kLeftCol) {
    switch (row) {
      case 7: DetailView(); break;
      case 9: QuickView(); break;
      case 15:
        Program().autoEntry = true;
        LoggingScreen();
        break;
      case 17:
        Program().autoEntry = false;
        LoggingScreen();
        break;
      case 11:
        // In contest mode this row hands over to the contest program.
        if (Program().contestMode) {
          ContestHandOff(false);
        } else {
          PrintOrLabels(OutputKind::Printer);
        }
        break;
      case 13: PrintOrLabels(OutputKind::QslLabel); break;
      case 19: EditByCallsign(); break;
      default: break;
    }
    return true;
  }
  switch (row) {
    case 7: OpenOrLoad(false); break;
    case 9:
      if (Program().contestMode) {
        ContestHandOff(true);
      } else {
        SortLogbook();
      }
      break;
    case 13: ToggleContestMode(); break;
    case 15: ShellMenu(); break;
    case 17: LoadConfig(false); break;
    case 11: Search(); break;
    case 19: return !ConfirmExit();
    default: break;
  }
  return true;
}

// One pass of the loop; false when the user left the program.
bool MainMenuPass() {
  ReopenFiles();
  DrawBoxes();
  ShowBottomLine();
  ResetScreenFlags();
  ApplyModeToPosition();
  DrawItems();
  drawingErrors = 0;
  int col = kStartCol;
  int row = kStartRow;
  if (!ChooseItem(col, row)) {
    AwardsScreen();
    return true;
  }
  return CarryOutItem(col, row);
}

// What the trap leaves behind besides its message: nothing of the abandoned screen may go on
// acting on the menu. False when the error came twice while the menu was being drawn.
bool AbandonScreen(int number) {
  if (!Program().trapArmed || ++drawingErrors > 1) return false;
  TrapError(number);
  Radio().pollingSuspended = false;
  Program().abortFlag = false;
  FieldEditorState& editor = Editor();
  editor.upperCase = false;
  editor.highlight = false;
  editor.freeLength = false;
  editor.dateMode = false;
  editor.timeMode = false;
  return true;
}

}  // namespace

std::string MainMenuItemText(int col, int row) {
  for (const MenuItem& item : kItems) {
    if (item.row != row) continue;
    const bool contest = Program().contestMode;
    const char* text = col == kLeftCol ? (contest && item.leftContest ? item.leftContest : item.left)
                                       : (contest && item.rightContest ? item.rightContest
                                                                       : item.right);
    std::string result = text;
    if (col == kLeftCol && row == 9) result += LastChars(Log().lastLoadedName, 8);
    return result;
  }
  return "";
}

void MainMenuLoop() {
  drawingErrors = 0;
  for (;;) {
    try {
      if (!MainMenuPass()) return;
    } catch (const platform::ProgramError& error) {
      if (!AbandonScreen(error.number)) throw;
    } catch (const std::bad_alloc&) {
      if (!AbandonScreen(platform::kErrOutOfMemory)) throw;
    }
  }
}
