// SPDX-License-Identifier: MIT
// Saving a QSO: the times, the serial number, the band check, the record and index on disk,
// the printer line, the last station, the counter and the rate.
#include "logging/SaveQso.h"

#include <cstdlib>
#include "logging/ClockRefresh.h"
#include "state/ProgramState.h"
#include "logging/BandMenu.h"
#include "logging/ContestLine.h"
#include "logging/DateFormat.h"
#include "logging/EditEarlier.h"
#include "logging/LoggingRedraw.h"
#include "logging/LoggingState.h"
#include "logging/Rate.h"
#include "logstore/LogStore.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "setup/ContestSettings.h"

namespace {

constexpr int kRefusalTone = 1900;

void FixTimes(LogRecord& entry) {
  LoggingState& state = Logging();
  if (Program().autoEntry) {
    entry.endTime = UtcNow();
    if (!state.startSet) entry.startTime = entry.endTime;
    state.dateText = FormatLogDate(entry.startTime);
    state.timeOnText = FormatLogTime(entry.startTime);
    state.timeOffText = FormatLogTime(entry.endTime);
  } else {
    // A text that does not read is replaced by the last good one, and shown so.
    entry.startTime = DateTimeFromEntryTexts(state.dateText, state.timeOnText);
    entry.endTime = DateTimeFromEntryTexts(state.dateText, state.timeOffText);
  }
}

void RewriteEditedQso(char band, const std::string& modeClass) {
  LogStore& log = Log();
  int entry = Logging().editEntry;
  WriteRecord(kEntryBuffer, RecordNumberFor(entry));
  platform::FileSync(kLogChannel);
  if (entry >= 1 && entry < static_cast<int>(log.index.size())) {
    IndexEntry& index = log.index[entry];
    index.callsign = FitField(log.buffers[kEntryBuffer].callsign, 12);
    index.band = band;
    index.modeClass = FitField(modeClass, 2);
    if (index.editMark != '*') index.editMark = '+';
  }
  CloseLogFiles();
  OpenLogFiles();
}

// A write the disk refuses must not leave the count and index one QSO ahead of the file,
// or the next save would leave a hole in the logbook.
void AppendNewQso(char band, const std::string& modeClass) {
  LogStore& log = Log();
  int16_t count = log.count;
  size_t entries = log.index.size();
  try {
    AppendQso(band, modeClass);
  } catch (...) {
    log.count = count;
    log.index.resize(entries);
    throw;
  }
}

void NoteNewQso(const LogRecord& entry) {
  if (SerialNumbersInUse()) ++Contest().serialNumber;
  Logging().keepEntry = false;
  NoteLoggedQso(entry);
}

}  // namespace

void NoteLoggedQso(const LogRecord& rec) {
  LoggingState& state = Logging();
  state.lastStation = RightTrim(rec.callsign);
  state.lastStationFreq = RightTrim(rec.frequency);
  state.loggedStart = rec.startTime;
  state.logged = true;
  Program().lastQsoTime = LocalNowDateTime();
  ++state.qsoCounter;
  UpdateRate();
}

void SaveQso() {
  LoggingState& state = Logging();
  LogRecord& entry = Log().buffers[kEntryBuffer];
  if (RightTrim(entry.callsign).size() < 3) {
    state.fieldNo = 1;
    platform::Tone(kRefusalTone, 1);
    return;
  }
  // From here on anything may fail (the band menu, the disk); the entry must survive it.
  state.keepEntry = true;
  FixTimes(entry);
  bool serials = SerialNumbersInUse();
  int serial = 0;
  if (serials) {
    if (state.editMode) {
      serial = std::atoi(RightTrim(entry.name).c_str());
    } else {
      serial = Contest().serialNumber;
      entry.name = FitField(state.serialText, 10);
    }
  }
  char band = 'Z';
  std::string modeClass;
  BandCheck(kEntryBuffer, band, modeClass);
  if (state.editMode) {
    RewriteEditedQso(band, modeClass.substr(0, 2));
  } else {
    AppendNewQso(band, modeClass.substr(0, 2));
  }
  if (Program().contestMode && Contest().printerOn) PrintContestLine(entry, serials ? serial : 0);
  if (state.editMode) {
    LeaveEditMode();
  } else {
    NoteNewQso(entry);
    ClearEntry();
  }
  state.fieldNo = 1;
  RedrawLoggingScreen();
}
