// SPDX-License-Identifier: MIT
// Reading ADI records back into log records and notes, checking them against the logbook,
// and writing the grown logbook and notepad through temporary files.
#include "adif/ImportAdif.h"
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include "adif/AdifFields.h"
#include "adif/AdifReader.h"
#include "logstore/Bands.h"
#include "logstore/Callsign.h"
#include "logstore/DateTime.h"
#include "logstore/LogRecord.h"
#include "logstore/LogbookName.h"
#include "platform/Errors.h"
#include "platform/Files.h"

namespace {

constexpr int kNoteLength = 480;
constexpr int kNoteLine = 80;
constexpr int kNoteLines = 6;
constexpr int32_t kMostQsos = 32766;
constexpr double kDupeWindow = 2.0 / 1440.0 + 1e-9;   // two minutes, in days
constexpr int kSerialDigits = 3;

// The notepad file is rewritten whole with the new notes behind it. One that a damaged
// notepad number grew far out (a sparse file of gigabytes) is refused rather than copied.
constexpr int64_t kMostNoteBytes = int64_t{1} << 30;
constexpr int kNoteChannel = 9;

int64_t NoteFileLength(const std::string& noteName) {
  try {
    platform::FileOpen(kNoteChannel, noteName, platform::FileMode::Random, kNoteLength);
  } catch (const platform::ProgramError&) {
    return 0;   // unreadable: the whole read below reports it
  }
  const int64_t length = platform::FileLength(kNoteChannel);
  platform::FileClose(kNoteChannel);
  return length;
}

const std::string kReadOnlyMessage = "READ-ONLY: saving refused";

// The fields a QSO is made of; the reader keeps no others.
const std::vector<std::string> kQsoFields = {
    "CALL", "QSO_DATE", "TIME_ON", "QSO_DATE_OFF", "TIME_OFF", "FREQ", "BAND", "MODE",
    "SUBMODE", "NAME", "QTH", "STX", "STX_STRING", "SRX_STRING", "RST_SENT", "RST_RCVD",
    "APP_LOGWBL_MULT", "STATE", "COUNTRY", "TX_PWR", "QSL_SENT", "QSL_RCVD", "COMMENT",
    "APP_LOGWBL_CUSTOM", "NOTES"};

// A file this program may read but not write.
bool IsReadOnly(const std::string& name) {
  try {
    platform::FileOpen(kNoteChannel, name, platform::FileMode::Random, kRecordLength);
  } catch (const platform::ProgramError&) {
    return false;   // unreadable: reading it reports that
  }
  const bool readOnly = platform::FileIsReadOnly(kNoteChannel);
  platform::FileClose(kNoteChannel);
  return readOnly;
}

struct Qso {
  LogRecord rec;
  std::string note;   // 480 characters, or "" for none
};

// A field's data as CP437 text, trimmed.
std::string Value(const AdifRecord& record, const std::string& name) {
  return Trim(FromAdifText(record.Get(name)));
}

void Set(LogRecord& rec, const FieldLayout& field, const std::string& value) {
  SetFieldText(rec, field, value);
}

// NOTES as a 480-character note: its lines (CR LF, LF or CR end them) broken into lines of
// 80, the first six kept as they come; the rest is never looked at.
std::string NoteOf(const std::string& notes) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i <= notes.size() && lines.size() < kNoteLines; ++i) {
    const char c = i < notes.size() ? notes[i] : '\n';
    if (c == '\r' && i + 1 < notes.size() && notes[i + 1] == '\n') continue;
    if (c == '\r' || c == '\n') {
      const std::string text = FromAdifText(line);
      for (size_t at = 0; (at == 0 || at < text.size()) && lines.size() < kNoteLines; at += kNoteLine)
        lines.push_back(text.substr(at, kNoteLine));
      line.clear();
    } else {
      line += c;
    }
  }
  while (!lines.empty() && RightTrim(lines.back()).empty()) lines.pop_back();
  if (lines.empty()) return "";
  std::string note;
  for (const std::string& text : lines) note += FitField(text, kNoteLine);
  return FitField(note, kNoteLength);
}

std::string PowerOf(const std::string& text) {
  char* end = nullptr;
  const double watts = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(watts) || watts < 0) return text;
  if (watts == std::floor(watts) && watts < 10000) return std::to_string(static_cast<int>(watts));
  return text;
}

std::string SerialOf(const std::string& text) {
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return text;
  std::string digits = text;
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  if (digits.size() < kSerialDigits) digits.insert(0, kSerialDigits - digits.size(), '0');
  return digits;
}

// The end of the QSO: TIME_OFF on QSO_DATE_OFF, or on the start's date, or the next day when
// it is earlier than the start; the start itself when there is no end time.
double EndOf(const AdifRecord& record, double startDay, double startFraction) {
  double fraction = 0;
  if (!ParseAdifTime(Value(record, "TIME_OFF"), fraction)) return startDay + startFraction;
  double day = startDay;
  if (!ParseAdifDate(Value(record, "QSO_DATE_OFF"), day)) {
    day = startDay;
    if (fraction < startFraction) day += 1;
  }
  if (day > kLastValidDay) return startDay + startFraction;
  return day + fraction;
}

// A record as a QSO; false with the reason when it cannot be one.
bool QsoOf(const AdifRecord& record, bool contest, Qso& qso, std::string& why) {
  if (!record.fault.empty()) return why = record.fault, false;
  if (Value(record, "CALL").empty()) return why = "no CALL", false;
  std::string callWhy;
  // Checked on its own bytes: a callsign is plain ASCII, and no byte of it is changed
  // into another before it is judged.
  const std::string call = NormaliseCallsign(Trim(record.Get("CALL")), callWhy);
  if (call.empty()) return why = "CALL " + callWhy, false;
  if (!record.Has("QSO_DATE")) return why = "no QSO_DATE", false;
  if (!record.Has("TIME_ON")) return why = "no TIME_ON", false;
  double day = 0;
  double fraction = 0;
  if (!ParseAdifDate(Value(record, "QSO_DATE"), day))
    return why = "QSO_DATE " + Value(record, "QSO_DATE") + " is no date", false;
  if (!ParseAdifTime(Value(record, "TIME_ON"), fraction))
    return why = "TIME_ON " + Value(record, "TIME_ON") + " is no time", false;

  LogRecord& rec = qso.rec;
  Set(rec, kCallsign, call);
  rec.startTime = day + fraction;
  rec.endTime = EndOf(record, day, fraction);
  std::string frequency = LogFrequency(Value(record, "FREQ"));
  if (frequency.empty()) frequency = BandLowerEdge(Value(record, "BAND"));
  Set(rec, kFrequency, frequency);
  Set(rec, kMode, LogModeOf(Value(record, "MODE"), Value(record, "SUBMODE")));
  if (contest) {
    Set(rec, kName, record.Has("STX") ? SerialOf(Value(record, "STX")) : Value(record, "NAME"));
    Set(rec, kCity, record.Has("APP_LOGWBL_MULT") ? Value(record, "APP_LOGWBL_MULT") : Value(record, "QTH"));
    Set(rec, kReportSent, record.Has("STX_STRING") ? Value(record, "STX_STRING") : Value(record, "RST_SENT"));
    Set(rec, kReportRcvd, record.Has("SRX_STRING") ? Value(record, "SRX_STRING") : Value(record, "RST_RCVD"));
  } else {
    Set(rec, kName, Value(record, "NAME"));
    Set(rec, kCity, Value(record, "QTH"));
    Set(rec, kReportSent, Value(record, "RST_SENT"));
    Set(rec, kReportRcvd, Value(record, "RST_RCVD"));
  }
  Set(rec, kState, UpperCase(Value(record, "STATE")));
  Set(rec, kCountry, Value(record, "COUNTRY"));
  Set(rec, kPower, PowerOf(Value(record, "TX_PWR")));
  Set(rec, kQslStatus, std::string(1, QslStatusOf(record.Get("QSL_SENT"), record.Get("QSL_RCVD"))));
  // A grid square the log has no field for goes into INFO when there is no comment.
  const std::string comment = Value(record, "COMMENT");
  Set(rec, kInfo, comment.empty() ? UpperCase(Value(record, "GRIDSQUARE")) : comment);
  Set(rec, kCustom, Value(record, "APP_LOGWBL_CUSTOM"));
  qso.note = NoteOf(record.Get("NOTES"));
  return true;
}

// The QSOs already worked, by call: start and band letter, for the duplicate test.
class WorkedList {
 public:
  bool Has(const LogRecord& rec) const {
    const auto found = byCall_.find(RightTrim(rec.callsign));
    if (found == byCall_.end()) return false;
    const char band = BandOf(rec);
    for (const auto& [start, letter] : found->second)
      if (letter == band && std::fabs(start - rec.startTime) <= kDupeWindow) return true;
    return false;
  }
  void Add(const LogRecord& rec) {
    byCall_[RightTrim(rec.callsign)].emplace_back(rec.startTime, BandOf(rec));
  }

 private:
  static char BandOf(const LogRecord& rec) { return BandLetterOf(LeadingNumber(rec.frequency)); }
  std::unordered_map<std::string, std::vector<std::pair<double, char>>> byCall_;
};

std::string Place(const AdifRecord& record, size_t number) {
  return "record " + std::to_string(number) + " (line " + std::to_string(record.line) + ")";
}

// Restores a file to the bytes it had, or removes it when it did not exist.
void PutBack(const std::string& name, bool existed, const std::string& bytes) {
  try {
    if (existed) {
      platform::ReplaceFileAtomically(name, bytes);
    } else {
      std::remove(platform::ResolvePath(name).c_str());
    }
  } catch (const platform::ProgramError&) {
  }
}

}  // namespace

AdifImport ImportAdif(std::istream& adi, const std::string& logbookName, bool contest) {
  AdifImport result;
  const std::string base = DropExtension(logbookName);
  const std::string logName = base + ".LOG";
  const std::string noteName = base + ".NOT";
  bool created = false;
  const auto refuse = [&](const std::string& why) {
    // A logbook made for this import goes again: a refused import leaves no empty file.
    if (created) std::remove(platform::ResolvePath(logName).c_str());
    result.refusedWhole = true;
    result.error = why;
    result.imported = result.duplicates = result.refused = 0;
    result.messages.clear();
    return result;
  };
  const platform::PathKind logKind = platform::PathKindOf(logName);
  if (logKind != platform::PathKind::File && logKind != platform::PathKind::Missing)
    return refuse(logName + " is no logbook file");
  // A logbook that a running program has loaded is left alone: that program keeps its own
  // count and would write its next QSO over an imported one. The lock, taken before the
  // logbook is read (a missing one is made already locked), keeps every other program out
  // until the import has ended.
  const int holder = platform::CreateOrLockForWriting(logName, created);
  if (holder > 0)
    return refuse(logName + " is in use by process " + std::to_string(holder) + ": end that program first");
  std::string logBytes;
  if (!platform::ReadWholeFile(logName, logBytes)) return refuse("cannot read " + logName);
  if (holder != 0) return refuse(logName + " is in use by another program: end it first");
  if (logBytes.size() % kRecordLength != 0)
    return refuse(logName + " is damaged: its length is no multiple of 166 bytes");
  const bool notesExisted = platform::PathKindOf(noteName) == platform::PathKind::File;
  if (IsReadOnly(logName) || (notesExisted && IsReadOnly(noteName)))
    return refuse(logName + " is " + kReadOnlyMessage);
  // What an import killed part-way left behind; no other program writes these files now.
  platform::RemoveRewriteTemporaries(logName);
  platform::RemoveRewriteTemporaries(noteName);
  std::string noteBytes;
  if (notesExisted && NoteFileLength(noteName) > kMostNoteBytes)
    return refuse(noteName + " is too large to be rewritten");
  if (notesExisted && !platform::ReadWholeFile(noteName, noteBytes)) return refuse("cannot read " + noteName);

  // The logbook as the program loads it: its QSOs, the free slots after them, its notes.
  WorkedList worked;
  int32_t count = static_cast<int32_t>(logBytes.size() / kRecordLength);
  std::unordered_set<int32_t> notesInUse;
  for (int32_t n = 0; n < count; ++n) {
    const LogRecord rec = DecodeRecord(logBytes.substr(static_cast<size_t>(n) * kRecordLength, kRecordLength));
    worked.Add(rec);
    if (rec.notepad > 0) notesInUse.insert(rec.notepad);
  }
  const std::string blankCall(kCallsign.width, ' ');
  while (count > 0 && logBytes.compare(static_cast<size_t>(count - 1) * kRecordLength, kCallsign.width, blankCall) == 0)
    --count;
  // New notes go after every record of the notepad file (the first note of a logbook is
  // record 2), on numbers no QSO refers to, so no note is ever overwritten. A number a
  // damaged record holds far past the file's end is stepped over, not padded up to.
  const size_t noteRecords = (noteBytes.size() + kNoteLength - 1) / kNoteLength;
  if (noteRecords >= static_cast<size_t>(std::numeric_limits<int32_t>::max() - kMostQsos))
    return refuse(noteName + " is too large");
  int32_t nextNote = std::max<int32_t>(1, static_cast<int32_t>(noteRecords));
  std::vector<int32_t> noteNumbers;

  std::string newRecords;
  std::string newNotes;
  AdifStream stream(adi, kQsoFields);
  AdifRecord record;
  for (size_t i = 0; stream.Next(record); ++i) {
    Qso qso;
    std::string why;
    if (!QsoOf(record, contest, qso, why)) {
      ++result.refused;
      result.messages.push_back(Place(record, i + 1) + ": " + why);
      continue;
    }
    if (worked.Has(qso.rec)) {
      ++result.duplicates;
      continue;
    }
    if (count + result.imported >= kMostQsos)
      return refuse("the logbook would hold more than " + std::to_string(kMostQsos) + " QSOs");
    if (!qso.note.empty()) {
      do ++nextNote; while (notesInUse.count(nextNote) != 0);
      qso.rec.notepad = nextNote;
      noteNumbers.push_back(nextNote);
      newNotes += qso.note;
    }
    worked.Add(qso.rec);
    newRecords += EncodeRecord(qso.rec);
    ++result.imported;
  }

  if (!stream.Error().empty()) return refuse(stream.Error());
  if (result.imported == 0) {
    if (created) std::remove(platform::ResolvePath(logName).c_str());
    return result;
  }

  // The new QSOs take the place of the free slots; slots left over stay behind them.
  const size_t kept = static_cast<size_t>(count) * kRecordLength;
  std::string grown = logBytes.substr(0, kept) + newRecords;
  if (logBytes.size() > grown.size()) grown += logBytes.substr(grown.size());
  try {
    if (!newNotes.empty()) {
      // The old records, then each new note at its number; a number stepped over (held by
      // a QSO beyond the old end) gets a blank record, as it read before.
      std::string notes = noteBytes;
      notes.resize(noteRecords * kNoteLength, ' ');
      for (size_t i = 0; i < noteNumbers.size(); ++i) {
        notes.resize(static_cast<size_t>(noteNumbers[i] - 1) * kNoteLength, ' ');
        notes += newNotes.substr(i * kNoteLength, kNoteLength);
      }
      platform::ReplaceFileAtomically(noteName, notes);
    }
    try {
      platform::ReplaceFileAtomically(logName, grown);
    } catch (...) {
      if (!newNotes.empty()) PutBack(noteName, notesExisted, noteBytes);
      throw;
    }
  } catch (const platform::ProgramError& error) {
    return refuse("cannot write the logbook: " + std::string(error.what()));
  }
  return result;
}

AdifImport ImportAdif(const std::string& adiText, const std::string& logbookName, bool contest) {
  std::istringstream in(adiText);
  return ImportAdif(in, logbookName, contest);
}

bool AdifRecordToQso(const AdifRecord& record, bool contest, LogRecord& rec, std::string& note,
                     std::string& why) {
  Qso qso;
  if (!QsoOf(record, contest, qso, why)) return false;
  rec = qso.rec;
  note = qso.note;
  return true;
}
