// SPDX-License-Identifier: MIT
// Matching confirmation records to the QSOs of a logbook file and rewriting the file with
// the QSL status of the matched QSOs changed, every other byte kept.
#include "awards/ConfirmAdif.h"

#include <cmath>
#include <unordered_map>
#include "adif/AdifFields.h"
#include "adif/AdifReader.h"
#include "awards/Standings.h"
#include "logstore/LogRecord.h"
#include "logstore/LogbookName.h"
#include "platform/Errors.h"
#include "platform/Files.h"

namespace {

// The added 1e-9 day, under a tenth of a millisecond, lets a difference of exactly thirty minutes
// match although day fractions are rounded in floating point.
constexpr double kMatchWindow = 30.0 / 1440.0 + 1e-9;   // thirty minutes, in days
const char* const kConfirmFields[] = {"QSL_RCVD", "LOTW_QSL_RCVD", "EQSL_QSL_RCVD"};

// What a confirmation is matched by. A band of -1 or a group of None means not known;
// ConfirmationOf refuses such a record, so neither reaches the comparison with the log.
struct Confirmation {
  std::string call;
  double start = 0;
  int band = -1;
  ModeGroup group = ModeGroup::None;
};

// Upper case and without outer blanks, so a field holding "y" confirms as "Y" does.
std::string Value(const AdifRecord& record, const char* name) {
  return UpperCase(Trim(FromAdifText(record.Get(name))));
}

// Stops at the first thing missing, with the reason in why; c may then be partly filled and must
// not be used. The comma in the returns sets the reason and then yields false.
bool ConfirmationOf(const AdifRecord& record, Confirmation& c, std::string& why) {
  bool confirms = false;
  for (const char* field : kConfirmFields) confirms = confirms || Value(record, field) == "Y";
  if (!confirms) return why = "no confirmation (QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD Y)", false;
  c.call = Value(record, "CALL");
  if (c.call.empty()) return why = "no CALL", false;
  double day = 0;
  double fraction = 0;
  if (!ParseAdifDate(Value(record, "QSO_DATE"), day)) return why = "no QSO_DATE", false;
  if (!ParseAdifTime(Value(record, "TIME_ON"), fraction)) return why = "no TIME_ON", false;
  // Whole days plus the fraction of a day, the same measure as the start time in the log: 18:00
  // adds 0.75.
  c.start = day + fraction;
  std::string frequency = LogFrequency(Value(record, "FREQ"));
  // The frequency decides the band when there is one. The lower edge of BAND does as well
  // otherwise, since nothing but the band index is kept.
  if (frequency.empty()) frequency = BandLowerEdge(Value(record, "BAND"));
  c.band = BandIndexOf(frequency);
  if (c.band < 0) return why = "no band", false;
  c.group = ModeGroupOf(LogModeOf(Value(record, "MODE"), Value(record, "SUBMODE")));
  if (c.group == ModeGroup::None) return why = "no MODE", false;
  return true;
}

// The QSO status once confirmed: received, and sent when it was.
char ConfirmedStatus(char status) { return status == 'S' || status == 'X' ? 'X' : 'R'; }

}  // namespace

AdifConfirmation ConfirmAdif(const std::string& adiText, const std::string& logbookName) {
  AdifConfirmation result;
  // Starts from an empty result, so a refusal after the matching carries no counts or messages of
  // changes that were not written.
  const auto refuse = [&](const std::string& why) {
    result = AdifConfirmation();
    result.refusedWhole = true;
    result.error = why;
    return result;
  };
  const AdifFile file = ReadAdif(adiText);
  if (!file.ok) return refuse(file.error);

  const std::string logName = DropExtension(logbookName) + ".LOG";
  if (platform::PathKindOf(logName) != platform::PathKind::File) return refuse("no logbook " + logName);
  // A logbook a running program has loaded is left alone, as the import leaves it: that
  // program would write its own copy of a record over the marked one.
  const int holder = platform::LockForWriting(logName);
  // A positive holder is a process number that can be named. The other nonzero values are refused
  // after the read, so a file that cannot be read is reported as that first.
  if (holder > 0)
    return refuse(logName + " is in use by process " + std::to_string(holder) + ": end that program first");
  std::string bytes;
  if (!platform::ReadWholeFile(logName, bytes)) return refuse("cannot read " + logName);
  if (holder != 0) return refuse(logName + " is in use by another program: end it first");
  // Records are found by multiplying their number by the record length, so a length with a
  // remainder is refused before any offset is used.
  if (bytes.size() % kRecordLength != 0)
    return refuse(logName + " is damaged: its length is no multiple of 166 bytes");

  // The QSOs by call: record number and what a match compares.
  struct Qso {
    size_t record;
    double start;
    int band;
    ModeGroup group;
  };
  // Several QSOs with one call stay side by side in log order. The map is not changed once filled,
  // so pointers to its entries hold during the matching.
  std::unordered_map<std::string, std::vector<Qso>> byCall;
  for (size_t n = 0; n * kRecordLength < bytes.size(); ++n) {
    const LogRecord rec = DecodeRecord(bytes.substr(n * kRecordLength, kRecordLength));
    const std::string call = RightTrim(rec.callsign);
    if (!call.empty())
      byCall[call].push_back({n, rec.startTime, BandIndexOf(rec.frequency), ModeGroupOf(rec.mode)});
  }

  // The marks go into this copy. The matching reads the status from it too, so a QSO marked by an
  // earlier record of the same ADIF file already counts as confirmed for the next one.
  std::string changed = bytes;
  for (size_t i = 0; i < file.records.size(); ++i) {
    const std::string place = "record " + std::to_string(i + 1) + " (line " +
                              std::to_string(file.records[i].line) + ")";
    Confirmation c;
    std::string why;
    if (!ConfirmationOf(file.records[i], c, why)) {
      ++result.unmatched;
      result.messages.push_back(place + ": " + why);
      continue;
    }
    // The nearest unconfirmed QSO that matches; else any that matches was confirmed before.
    const Qso* best = nullptr;
    bool confirmedMatch = false;
    const auto found = byCall.find(c.call);
    if (found != byCall.end()) {
      for (const Qso& qso : found->second) {
        if (qso.band != c.band || qso.group != c.group || std::fabs(qso.start - c.start) > kMatchWindow)
          continue;
        const size_t at = qso.record * kRecordLength + kQslStatus.offset;
        if (IsConfirmedStatus(std::string(1, changed[at]))) {
          confirmedMatch = true;
        } else if (!best || std::fabs(qso.start - c.start) < std::fabs(best->start - c.start)) {
          // A later QSO takes over only when strictly nearer. For a confirmation at 18:00, a QSO
          // at 17:50 gives way to one at 18:05; of two equally near, the first in the log stays.
          best = &qso;
        }
      }
    }
    if (best) {
      // One byte is replaced in place, so the file keeps its length and its record positions.
      char& status = changed[best->record * kRecordLength + kQslStatus.offset];
      status = ConfirmedStatus(status);
      ++result.matched;
    } else if (confirmedMatch) {
      ++result.alreadyConfirmed;
    } else {
      ++result.unmatched;
      result.messages.push_back(place + ": " + c.call + " matches no QSO of the log");
    }
  }
  // With nothing newly marked the file is not rewritten; the counts and messages are still
  // returned.
  if (result.matched == 0) return result;
  try {
    platform::ReplaceFileAtomically(logName, changed);
  } catch (const platform::ProgramError& error) {
    return refuse("cannot write the logbook: " + std::string(error.what()));
  }
  return result;
}
