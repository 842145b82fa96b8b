// SPDX-License-Identifier: MIT
// The logging screen: opening it, the field loop with the actions after each field, and the
// keys that end a field edit (save, start time, edit, clear, DX info, Alt, Ctrl, Esc).
#include "logging/LoggingScreen.h"

#include <algorithm>
#include <cctype>
#include "dxdata/AwardHooks.h"
#include "logging/ClockRefresh.h"
#include "state/ProgramState.h"
#include "dxdata/DxInfo.h"
#include "state/Clock.h"
#include "logging/DateFormat.h"
#include "logging/DupeCheck.h"
#include "logging/EditEarlier.h"
#include "logging/EntryFields.h"
#include "logging/LoggingHooks.h"
#include "logging/LoggingRedraw.h"
#include "logging/LoggingState.h"
#include "logging/MessageArea.h"
#include "logging/PartialCallCheck.h"
#include "logging/SaveQso.h"
#include "logstore/LogStore.h"
#include "packet/PacketClusterWindow.h"
#include "packet/TncTerminal.h"
#include "radio/LocalMemories.h"
#include "radio/RadioLink.h"
#include "radio/RadioPanel.h"
#include "radio/RadioState.h"
#include "logging/Notepad.h"
#include "logging/QslStatus.h"
#include "screen/Choosers.h"
#include "screen/FieldEditor.h"
#include "screen/Mouse.h"
#include "setup/Config.h"
#include "setup/ContestSettings.h"

namespace {

// Runs the logging screen as a loop over fields. Each round FieldLoop settles the field, lets the
// operator edit it, runs what a changed value calls for, and gives the editor's result to
// HandleKey, which acts on it or ends the screen. state.fieldNo carries the next field from one
// round to the next, so key actions steer the loop by setting it. keepEntry decides whether the
// next opening of the screen starts with a cleared entry.
constexpr int kNotepadRequest = 5;
constexpr int kWorkedBeforeRequest = 6;
constexpr int kAwardsRequest = 7;
constexpr int kTalkRequest = 8;
constexpr int kMessageRow = 20;

enum class LoopStep { Stay, Leave };

// Edits field f and stores the text back; returns the field editor's result.
int EditEntryField(int field, const EntryMode& mode) {
  const EntryField& layout = EntryFieldOf(field);
  std::string& target = EntryFieldText(field, mode);
  int row = 0;
  int col = 0;
  int titleRow = 0;
  int titleCol = 0;
  std::string title;
  EntryFieldPlace(field, mode, row, col, title, titleRow, titleCol);
  int width = EntryFieldWidth(field, mode);
  std::string trimmed = RightTrim(target);
  // The text may be longer than the field shows: a 13-character city in the ten-character
  // multiplier field is edited at 13, so its end is not lost.
  std::string text = FitField(trimmed, std::max<int>(width, static_cast<int>(trimmed.size())));
  FieldEditorState& editor = Editor();
  // The editor is given the field number here, and the same variable holds the result afterwards:
  // a field to go to or a key code.
  editor.FieldNo = field;
  if (field == 12) {
    ChooseQslStatus(text, row, col);
    target = FitField(RightTrim(text), layout.width);
    return editor.FieldNo;
  }
  editor.upperCase = layout.upperCase;
  // Both flags are set for each edit, which also switches off what a date or time field before
  // this one had turned on.
  editor.dateMode = field == 14;
  editor.timeMode = field == 15 || field == 16;
  // In contest mode the exchange fields are completed, so the cursor starts after the text.
  if (mode.contest && (field == 3 || field == 4)) col = -col;
  // While the editor waits here a QSO logged by another program may be saved.
  {
    // The inner block ends the save point's life as soon as EditField returns, before the text is
    // stored in the entry.
    IdleSavePoint savePoint;
    EditField(row, col, text);
  }
  text = RightTrim(text);
  if (layout.upperCase) text = UpperCase(text);
  // Date and time texts are kept in LoggingState without padding; record fields are padded to
  // their width.
  target = field >= 14 ? text.substr(0, layout.width) : FitField(text, layout.width);
  return editor.FieldNo;
}

void SetReportDefaults(const std::string& mode) {
  LogRecord& entry = Log().buffers[kEntryBuffer];
  std::string report;
  if (mode == "CW" || mode == "FSK" || mode == "RTTY") {
    // RTTY must be caught here, ahead of the length test. Other modes of up to three letters, such
    // as SSB, get 59, and so does a blank mode; longer names leave the reports alone.
    report = "599";
  } else if (mode.size() < 4) {
    report = "59";
  } else {
    return;
  }
  entry.reportSent = FitField(report, 10);
  entry.reportRcvd = FitField(report, 10);
}

// What follows the edit of a field. Returns true when a contest duplicate puts the cursor
// back on the callsign, dropping the key that ended the edit.
bool AfterFieldEdit(int field, const std::string& before, const EntryMode& mode) {
  LoggingState& state = Logging();
  LogRecord& entry = Log().buffers[kEntryBuffer];
  switch (field) {
    case 1: {
      // Passing through an unchanged callsign does not repeat the check or its tones.
      if (entry.callsign == before) return false;
      // An earlier QSO under edit is not checked, so no details from another record are copied
      // over it.
      if (state.editMode) {
        RedrawLoggingScreen();
        return false;
      }
      // Read before DuplicateCheck resets the flag. A full redraw is needed to show a new box and
      // also to remove an old one.
      bool boxWasShown = !state.noDupeFound;
      bool backToCall = DuplicateCheck();
      if (!state.noDupeFound || boxWasShown) {
        RedrawLoggingScreen();
      } else {
        // Printing the field titles again also replaces the word CHECKING, which stands where
        // CALLSIGN belongs.
        ShowEntryFields(mode);
        ShowStartTime();
      }
      return backToCall;
    }
    case 8:
      if (entry.frequency != before) RedrawLoggingScreen();
      return false;
    case 9: {
      std::string now = RightTrim(entry.mode);
      if (now != state.lastMode && !mode.autoEntry && !mode.contest && !state.editMode) {
        SetReportDefaults(now);
        ShowEntryFields(mode);
      }
      // Remembered even when no defaults were set. Passing through an unchanged mode therefore
      // does not overwrite reports typed by hand.
      state.lastMode = now;
      return false;
    }
    default:
      return false;
  }
}

void SetStartNow() {
  LoggingState& state = Logging();
  LogRecord& entry = Log().buffers[kEntryBuffer];
  entry.startTime = UtcNow();
  // The clock is read once, so start and end are equal until a later end is set.
  entry.endTime = entry.startTime;
  state.startSet = true;
  // The manual fields edit these texts, not the record's times, so they have to follow.
  state.dateText = FormatLogDate(entry.startTime);
  state.timeOnText = FormatLogTime(entry.startTime);
  state.timeOffText = FormatLogTime(entry.endTime);
  ShowEntryFields(CurrentEntryMode());
  ShowStartTime();
}

void ClearScreenKey(int field) {
  LoggingState& state = Logging();
  LogRecord& entry = Log().buffers[kEntryBuffer];
  state.keepEntry = true;
  bool yes = false;
  AskYesNo("", 8, 72, yes);
  if (yes) {
    // In edit mode a yes gives up the edit and brings the unfinished entry back; nothing is
    // cleared.
    if (state.editMode) {
      LeaveEditMode();
    } else {
      state.keepEntry = false;
      std::string call = RightTrim(entry.callsign);
      // Has to happen before ClearEntry blanks the callsign. Calls of one or two characters are
      // not remembered as the last station.
      if (call.size() >= 3) {
        state.lastStation = call;
        state.lastStationFreq = RightTrim(entry.frequency);
        state.logged = false;
      }
      ClearEntry();
    }
    field = 1;
  }
  state.fieldNo = field;
  RedrawLoggingScreen();
}

void CtrlKey(int field) {
  LoggingState& state = Logging();
  state.keepEntry = true;
  // In edit mode these rows show the QSO's note, and the redraw does not restore the message area
  // then.
  if (!state.editMode) SaveMessageArea();
  // On the way in, request says whether the frame is still drawn; on the way out it holds the menu
  // choice. A 0 leaves the screen without a redraw.
  int request = state.frameDrawn ? 1 : 0;
  state.frameDrawn = false;
  CtrlCommandMenu(request);
  state.fieldNo = field;
  if (request == kNotepadRequest) {
    int32_t number = Log().buffers[kEntryBuffer].notepad;
    NotepadWindow(true, number, kMessageRow);
    // The window may change the note number, so it is stored back in the entry.
    Log().buffers[kEntryBuffer].notepad = number;
  } else if (request == kWorkedBeforeRequest) {
    if (LoggingHook().workedBeforeView) LoggingHook().workedBeforeView();
  } else if (request == kAwardsRequest) {
    ShowAwardsScreen();
  } else if (request == kTalkRequest) {
    if (LoggingHook().talkToGroup) LoggingHook().talkToGroup();
  }
  if (request != 0) RedrawLoggingScreen();
}

void AltKey(int field, const EntryMode& mode) {
  LoggingState& state = Logging();
  if (mode.contest) {
    PartialCallCheck();
    state.fieldNo = field;
    RedrawLoggingScreen();
    return;
  }
  // The field number goes in through the editor state and HotLetterJump's answer is read from the
  // same place.
  Editor().FieldNo = field;
  HotLetterJump();
  state.fieldNo = Editor().FieldNo;
  ShowEntryFields(mode);
}

// F6 to F10: the radio panel's keys; they do nothing without a radio, but F6 brings back a
// radio whose interface was lost.
void RadioKey(int key) {
  RadioState& radio = Radio();
  switch (key) {
    case 6:
      if (radio.enabled) {
        SetVfoFrequency('A');
      } else if (radio.lost) {
        Logging().keepEntry = true;
        ReenableRadio();
        RedrawLoggingScreen();
      }
      break;
    case 7:
      if (radio.enabled) SetVfoFrequency('B');
      break;
    case 8:
      if (radio.enabled) SwapVfo();
      break;
    case 9:
      SaveMessageArea();
      if (radio.enabled) SelectMode();
      RedrawLoggingScreen();
      break;
    case 10:
      if (!radio.enabled) break;
      Logging().keepEntry = true;
      SaveMessageArea();
      // The clock mode is switched for the time LocalMemories runs; it and the current screen must
      // be set back before the redraw.
      Clock().displayMode = kClockRadio;
      LocalMemories();
      Program().screen = CurrentScreen::Logging;
      Clock().displayMode = kClockLogging;
      RedrawLoggingScreen();
      break;
    default:
      break;
  }
}

// Keys that end the edit of field `field` with the editor's result; Leave ends the screen.
LoopStep HandleKey(int field, int result, const EntryMode& mode) {
  LoggingState& state = Logging();
  // Result codes are told apart by lower bounds only, from the highest down, and each branch
  // returns. A test moved up would catch codes meant for the branches now above it.
  if (result > kNavEsc) {
    // The first Esc ends only the edit; leaving the screen takes another.
    if (state.editMode) {
      LeaveEditMode();
      state.fieldNo = field;
      RedrawLoggingScreen();
      return LoopStep::Stay;
    }
    // Lets the unfinished entry survive until the screen is opened again.
    state.keepEntry = true;
    SaveMessageArea();
    return LoopStep::Leave;
  }
  if (result > kNavClick) {
    // The click code is passed on in the editor state, where FieldAtPointer leaves the field it
    // finds. Only zones up to the last field of the present mode count.
    Editor().FieldNo = result;
    FieldAtPointer(LoggingZones(state.lastField));
    state.fieldNo = Editor().FieldNo;
    return LoopStep::Stay;
  }
  state.fieldNo = field;
  if (result > 1000) {
    // Each key covers a hundred codes, counted downwards: 1901 to 2000 give 20 - 19 = 1 for F1,
    // and 1001 to 1100 give 20 - 10 = 10 for F10.
    int key = 20 - (result - 1) / 100;   // F1 .. F10
    switch (key) {
      case 1: SaveQso(); break;
      case 2:
        if (mode.contest) {
          Contest().printerOn = !Contest().printerOn;
          RedrawLoggingScreen();
        } else {
          SetStartNow();
        }
        break;
      case 3: state.keepEntry = true; EditEarlierQso(); break;
      case 4: ClearScreenKey(field); break;
      case 5: DxInfo(); break;
      case 6:
      case 7:
      case 8:
      case 9:
      case 10: RadioKey(key); break;
      default: break;
    }
    return LoopStep::Stay;
  }
  if (result > kNavF12) {   // F11: the TNC terminal, F12: the PacketCluster window
    SaveMessageArea();
    if (Cfg().tncPresent) {
      // F11 has the higher code of the two, so passing this bound means F11.
      if (result > kNavF11) {
        TncTerminal();
      } else {
        PacketClusterWindow();
      }
    }
    RedrawLoggingScreen();
    return LoopStep::Stay;
  }
  if (result > kNavPgUp) {   // PgUp, PgDn: tuning; the field stays
    if (Radio().enabled) TuneStep(result > kNavPgDn ? 0 : 1);
    return LoopStep::Stay;
  }
  if (result > kNavAlt) {
    AltKey(field, mode);
    return LoopStep::Stay;
  }
  if (result > kNavCtrl) {
    CtrlKey(field);
    return LoopStep::Stay;
  }
  // What remains is a field number. It may lie below 1 or past the last field; ResolveField wraps
  // it in the next round.
  state.fieldNo = result;
  return LoopStep::Stay;
}

void FieldLoop() {
  LoggingState& state = Logging();
  for (;;) {
    // Read anew each round because a key may have changed it: choosing a QSO with F3 turns
    // automatic entry off.
    EntryMode mode = CurrentEntryMode();
    state.lastField = mode.autoEntry ? kAutoLastField : kManualLastField;
    int field = ResolveField(state.fieldNo, state.lastField, state.skipTarget, mode);
    state.fieldNo = field;
    // A copy, not a reference, since the edit overwrites the field and AfterFieldEdit compares old
    // with new.
    std::string before = EntryFieldText(field, mode);
    int result = EditEntryField(field, mode);
    // A contest duplicate drops the key that ended the edit, except Esc, so the operator can still
    // leave the screen.
    if (AfterFieldEdit(field, before, mode) && result <= kNavEsc) {
      state.fieldNo = 1;
      continue;
    }
    if (HandleKey(field, result, mode) == LoopStep::Leave) return;
  }
}

}  // namespace

void LoggingScreen() {
  LoggingState& state = Logging();
  Program().screen = CurrentScreen::Logging;
  Clock().displayMode = kClockLogging;
  if (state.editMode) {
    // An edit abandoned by the error trap: the unfinished entry comes back.
    bool autoEntry = Program().autoEntry;
    // LeaveEditMode also puts back the entry mode saved before the edit. The mode set when the
    // screen opens is to hold, so it is kept aside and restored afterwards.
    LeaveEditMode();
    Program().autoEntry = autoEntry;
  }
  Clock().boxOn = false;
  MouseHide();
  state.lastField = Program().autoEntry ? kAutoLastField : kManualLastField;
  state.fieldNo = 1;
  // Must come before the redraw, which would otherwise show the old entry.
  if (!state.keepEntry) ClearEntry();
  RedrawLoggingScreen();
  RadioInit();
  FieldLoop();
  Clock().displayMode = kClockNone;
}
