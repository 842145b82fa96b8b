// SPDX-License-Identifier: MIT
// The logging screen drawn over its frame, and the clearing of the entry.
#include "logging/LoggingRedraw.h"

#include "state/ProgramState.h"
#include "dxdata/DxInfo.h"
#include "state/Clock.h"
#include "logging/DupeCheck.h"
#include "logging/LoggingFrame.h"
#include "logging/LoggingState.h"
#include "logging/MessageArea.h"
#include "logstore/DateTime.h"
#include "logstore/LogStore.h"
#include "logging/Notepad.h"
#include "logging/QslStatus.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "radio/RadioState.h"
#include "screen/Video.h"
#include "setup/Config.h"
#include "setup/ContestSettings.h"

namespace {

// Rebuilds the logging screen from LoggingState and the entry buffer. The frame goes first because
// it wipes what is there; boxes, message area, fields and start time are laid over it. Flags such
// as editMode, spotWaiting and noDupeFound choose the parts, and a redraw also takes over a
// waiting spot, so it can change the entry and the current field. ClearEntry resets the entry and
// its flags without drawing.
constexpr int kLastStationCol = 30;
constexpr int kMessageRow = 20;
constexpr int kSerialRow = 9;

// Wider than FieldUsed: a contest without a multiplier still shows field 2, although the field
// loop passes it by.
bool FieldShown(int field, const EntryMode& mode) {
  if (field >= 14) return !mode.autoEntry;
  if (!mode.contest) return true;
  return field <= 4 || (field >= 8 && field <= 10);
}

void TakeWaitingSpot() {
  LoggingState& state = Logging();
  LogStore& log = Log();
  LogRecord& entry = log.buffers[kEntryBuffer];
  const LogRecord& spot = log.buffers[kSpotBuffer];
  entry.callsign = spot.callsign;
  entry.frequency = spot.frequency;
  entry.info = spot.info;
  // A spot without a mode leaves the entry's mode as it was.
  if (!RightTrim(spot.mode).empty()) entry.mode = spot.mode;
  DxInfo();
  // The spot is emptied and its flag dropped so that the next redraw does not take it again.
  log.buffers[kSpotBuffer] = LogRecord();
  state.spotWaiting = false;
  state.keepEntry = true;
  state.fieldNo = 3;
}

}  // namespace

std::string SerialText(int serial) {
  // 7 becomes 007, 1234 stays as it is, and a negative number gives 000.
  std::string digits = std::to_string(serial < 0 ? 0 : serial);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}

bool SerialNumbersInUse() { return Program().contestMode && Contest().serialNumber != 0; }

void ClearEntry() {
  LoggingState& state = Logging();
  LogRecord& entry = Log().buffers[kEntryBuffer];
  state.noDupeFound = true;
  state.startSet = false;
  state.timeOnText.clear();
  state.timeOffText.clear();
  // Record fields are filled with blanks to their full width, not left as empty strings.
  entry.callsign = FitField("", kCallsign.width);
  entry.name = FitField("", kName.width);
  entry.city = FitField("", kCity.width);
  entry.state = FitField("", kState.width);
  entry.country = FitField("", kCountry.width);
  entry.custom = FitField("", kCustom.width);
  entry.qslStatus = FitField("", kQslStatus.width);
  entry.info = FitField("", kInfo.width);
  entry.notepad = 0;
  // Comes after the blanking, since info is set a second time here. Outside a contest both reports
  // are left alone and carry over to the next QSO.
  if (Program().contestMode) {
    entry.info = FitField(Contest().name, kInfo.width);
    entry.reportSent = FitField(Contest().reportSent, kReportSent.width);
    entry.reportRcvd = FitField(Contest().reportRcvd, kReportRcvd.width);
  }
}

void ShowEntryField(int field, const EntryMode& mode) {
  if (!FieldShown(field, mode)) return;
  int row = 0;
  int col = 0;
  int titleRow = 0;
  int titleCol = 0;
  std::string title;
  EntryFieldPlace(field, mode, row, col, title, titleRow, titleCol);
  // Field 2 without a multiplier shows REPORT SENT in contest mode too (display only).
  const std::string& value = EntryFieldText(field, mode);
  int normal = Attrs().normal;
  PrintAt(title + kArrow, titleRow, titleCol, normal);
  if (field == 12) {
    ShowQslStatus(value, row, col);
    return;
  }
  // Refitting to the shown width cuts a long city to the multiplier's ten characters and pads
  // short values, so the blanks wipe older text.
  PrintAt(FitField(RightTrim(value), EntryFieldWidth(field, mode)), row, col, normal);
}

void ShowEntryFields(const EntryMode& mode) {
  for (int field = 1; field <= 16; ++field) ShowEntryField(field, mode);
  // Row 9 belongs to STATE, which contest mode does not show, so the serial number can use it.
  if (SerialNumbersInUse()) {
    PrintAt("SERIAL NUMBER" + kArrow + Logging().serialText + " ", kSerialRow, 3,
            Attrs().normal);
  }
}

void ShowStartTime() {
  const LoggingState& state = Logging();
  if (state.startSet) PrintAt("Start QSO: " + state.timeOnText, 6, 60, 0);
}

void DrawLastStation() {
  const LoggingState& state = Logging();
  bool withFrequency = state.lastStationFreq.find('.') != std::string::npos;
  // The box gets one more row when the frequency text has a decimal point and so is printed.
  DrawBox(28, 46, 3, withFrequency ? 7 : 6, 3, Attrs().normal, Attrs().highlight, 0);
  if (state.logged) {
    PrintAt("Logged @ " + FormatDateTime(state.loggedStart, "hh:mm"), 4, kLastStationCol, 0);
  } else {
    PrintAt("LAST STN HEARD:", 4, kLastStationCol, 0);
  }
  PrintAt(state.lastStation, 5, kLastStationCol, 0);
  if (withFrequency) PrintAt("Freq: " + state.lastStationFreq, 6, kLastStationCol, 0);
}

void RedrawLoggingScreen() {
  LoggingState& state = Logging();
  EntryMode mode = CurrentEntryMode();
  // While a QSO is edited, serialText holds the text EditEarlierQso took from its name field and
  // must not be replaced by the next serial number.
  if (!state.editMode) state.serialText = SerialText(Contest().serialNumber);
  LoggingFrame(state.editMode, mode.autoEntry);
  if (!state.lastStation.empty()) DrawLastStation();
  if (state.spotWaiting) {
    // Done before the fields are drawn, so they show the spot's values.
    TakeWaitingSpot();
  } else if (Cfg().radioPresent) {
    Radio().panelDue = true;
  }
  if (state.editMode) {
    int32_t number = Log().buffers[kEntryBuffer].notepad;
    // In edit mode the message rows show the QSO's note. The number is a local copy and is not
    // stored back here, as CtrlKey does.
    NotepadWindow(false, number, kMessageRow);
  } else {
    RestoreMessageArea();
  }
  // Drawn after the last-station box, which it covers completely.
  if (!state.noDupeFound) DrawQsoBeforeBox();
  ShowEntryFields(mode);
  ShowStartTime();
  // Finishes the F2 line: the frame's text has its O in column 71, and this makes it ON or OFF.
  if (mode.contest) PrintAt(Contest().printerOn ? "N " : "FF", 6, 72, 0);
  // Tells CtrlKey that the frame with its command box is on the screen.
  state.frameDrawn = true;
  // The frame covered the clock: show it again at the next poll, not up to a second later.
  Clock().lastRefresh = -10;
}
