// SPDX-License-Identifier: MIT
// Saving a QSO that WSJT-X or JTDX logged: the message mapped to a record as the ADIF import
// maps a record, then appended as the logging screen appends the entry.
#include "wsjtx/WsjtxSave.h"

#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <limits>
#include "adif/AdifFields.h"
#include "adif/AdifReader.h"
#include "adif/ImportAdif.h"
#include "state/ProgramState.h"
#include "logstore/Bands.h"
#include "logging/ContestLine.h"
#include "logging/DupeCheck.h"
#include "logging/LoggingRedraw.h"
#include "logging/LoggingState.h"
#include "logging/Notepad.h"
#include "logging/SaveQso.h"
#include "logstore/LogStore.h"
#include "platform/Errors.h"
#include "setup/ContestSettings.h"
#include "wsjtx/QtStream.h"

namespace {

// "YYYYMMDD" and "HHMMSS" of a Qt date-time; false when it is none the log can hold.
bool AdifDateAndTime(const QtDateTime& value, std::string& date, std::string& time) {
  double dateTime = 0;
  if (!QtDateTimeToLog(value, dateTime)) return false;
  return AdifDateTime(dateTime, date, time);
}


// QSO Logged's fields as the ADIF record WSJT-X would have written for it.
bool AdifRecordOf(const WsjtxQsoLogged& qso, AdifRecord& record, std::string& why) {
  std::string dateOn, timeOn, dateOff, timeOff;
  if (!AdifDateAndTime(qso.timeOn, dateOn, timeOn)) return why = "no valid start time", false;
  auto add = [&](const char* name, const std::string& value) {
    if (!value.empty()) record.fields.emplace_back(name, value);
  };
  add("CALL", qso.dxCall);
  add("GRIDSQUARE", qso.dxGrid);
  add("QSO_DATE", dateOn);
  add("TIME_ON", timeOn);
  if (AdifDateAndTime(qso.timeOff, dateOff, timeOff)) {
    add("QSO_DATE_OFF", dateOff);
    add("TIME_OFF", timeOff);
  }
  if (qso.txHz > 0) add("FREQ", MegahertzText(qso.txHz));
  add("MODE", qso.mode);
  add("RST_SENT", qso.reportSent);
  add("RST_RCVD", qso.reportReceived);
  add("TX_PWR", qso.txPower);
  add("COMMENT", qso.comments);
  add("NAME", qso.name);
  add("STX_STRING", qso.exchangeSent);
  add("SRX_STRING", qso.exchangeReceived);
  return true;
}

// The sender's name for the message area: its id when that is a plain short name.
std::string SenderName(const std::string& id) {
  if (id.empty() || id.size() > 16) return "WSJT-X";
  for (char c : id)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != ' ') return "WSJT-X";
  return id;
}

std::string Reason(const platform::ProgramError& error) {
  switch (error.number) {
    case platform::kErrDiskFull: return "the disk is full";
    case platform::kErrPermissionDenied: return "the logbook may not be written";
    case platform::kErrLogFull: return "the logbook is full";
    default: return "Error Code " + std::to_string(error.number);
  }
}

// The frequency as the message area shows it: MHz with three decimals ("14.074").
std::string ShortFrequency(const std::string& frequency) {
  const std::string text = RightTrim(frequency);
  const size_t point = text.find('.');
  if (point == std::string::npos) return text;
  return text.substr(0, std::min(text.size(), point + 4));
}

// A new note takes the record after the highest one in use, as the notepad window does.
void StoreNote(LogRecord& rec, const std::string& note) {
  if (note.empty() || Log().highestNotepad >= std::numeric_limits<int32_t>::max()) return;
  const int32_t number = Log().highestNotepad + 1;
  PutNote(number, note);
  Log().highestNotepad = number;
  rec.notepad = number;
}

// Appends the record as buffer 3, the one the save writes, and puts the entry back after.
void AppendRecord(const LogRecord& rec, char band, const std::string& modeClass) {
  LogStore& log = Log();
  const LogRecord entry = log.buffers[kEntryBuffer];
  log.buffers[kEntryBuffer] = rec;
  try {
    AppendQso(band, modeClass.substr(0, 2));
  } catch (...) {
    log.buffers[kEntryBuffer] = entry;
    throw;
  }
  log.buffers[kEntryBuffer] = entry;
}

}  // namespace

std::string MegahertzText(uint64_t hertz) {
  char text[32];
  std::snprintf(text, sizeof text, "%" PRIu64 ".%06" PRIu64, hertz / 1000000, hertz % 1000000);
  return text;
}

bool WsjtxAdifRecord(const WsjtxMessage& message, AdifRecord& record, std::string& why) {
  if (message.type == WsjtxType::LoggedAdif) {
    const AdifFile file = ReadAdif(message.adif);
    if (!file.ok) return why = "no ADIF: " + file.error, false;
    if (file.records.size() != 1) return why = "not one ADIF record", false;
    record = file.records.front();
  } else if (message.type == WsjtxType::QsoLogged) {
    if (!AdifRecordOf(message.qso, record, why)) return false;
  } else {
    return why = "no logged QSO", false;
  }
  return true;
}

bool WsjtxQsoRecord(const WsjtxMessage& message, bool contest, LogRecord& rec, std::string& note,
                    std::string& why) {
  AdifRecord record;
  if (!WsjtxAdifRecord(message, record, why)) return false;
  return AdifRecordToQso(record, contest, rec, note, why);
}

WsjtxSaveOutcome SaveWsjtxQso(const WsjtxMessage& message) {
  const std::string sender = SenderName(message.id) + ": ";
  WsjtxSaveOutcome outcome;
  LogRecord rec;
  std::string note, why;
  const bool contest = Program().contestMode;
  if (!WsjtxQsoRecord(message, contest, rec, note, why)) {
    outcome.text = sender + "QSO refused: " + why;
    return outcome;
  }
  LogStore& log = Log();
  outcome.result = WsjtxSaveResult::Waiting;
  if (log.lastLoadedName.empty()) return outcome.text = sender + "no logbook loaded", outcome;
  if (log.readOnly) return outcome.text = sender + "READ-ONLY: saving refused", outcome;

  ContestSettings& settings = Contest();
  const bool serials = contest && SerialNumbersInUse();
  const bool ownSerial = serials && RightTrim(rec.name).empty();
  if (ownSerial) rec.name = FitField(SerialText(settings.serialNumber), 10);
  char band = 'Z';
  std::string modeClass;
  ClassifyBand(rec.frequency, rec.mode, band, modeClass);
  const bool perBand = contest && settings.separateDupeSheets;
  const bool dupe = FindEarlierQso(log.index, log.count, FitField(RightTrim(rec.callsign), 12),
                                   perBand, band, modeClass.substr(0, 2)) > 0;
  const int32_t highestNote = log.highestNotepad;
  try {
    StoreNote(rec, note);
    AppendRecord(rec, band, modeClass);
  } catch (const platform::ProgramError& error) {
    log.highestNotepad = highestNote;
    outcome.text = sender + RightTrim(rec.callsign) + " waiting: " + Reason(error);
    return outcome;
  }
  if (contest && settings.printerOn) PrintContestLine(rec, serials ? std::atoi(RightTrim(rec.name).c_str()) : 0);
  if (ownSerial) {
    ++settings.serialNumber;
    Logging().serialText = SerialText(settings.serialNumber);
  }
  NoteLoggedQso(rec);
  outcome.result = WsjtxSaveResult::Saved;
  outcome.text = sender + RightTrim(rec.callsign) + " " + RightTrim(rec.mode) + " " +
                 ShortFrequency(rec.frequency) + " logged" + (dupe ? " - DUPE" : "");
  return outcome;
}
