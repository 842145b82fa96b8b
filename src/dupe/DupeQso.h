// SPDX-License-Identifier: MIT
// A QSO as dupe-wbl keeps it in memory: only the fields its jobs read, blank-padded as in the
// log record, in fixed arrays so that a full log of 32,767 QSOs stays small.
#pragma once
#include <string>
#include "logstore/DateTime.h"
#include "logstore/FixedText.h"
#include "logstore/LogRecord.h"

struct DupeQso {
  FixedText<12> callsign;
  FixedText<10> name;         // NAME / SER#
  FixedText<15> city;         // CITY / MULT
  FixedText<10> reportSent;
  FixedText<10> reportRcvd;
  FixedText<9> frequency;
  FixedText<4> mode;
  double startTime = 0;       // UTC date-time

  DupeQso() = default;
  DupeQso(const LogRecord& rec)   // NOLINT: a log record reads as the QSO it holds
      : callsign(rec.callsign), name(rec.name), city(rec.city), reportSent(rec.reportSent),
        reportRcvd(rec.reportRcvd), frequency(rec.frequency), mode(rec.mode),
        startTime(rec.startTime) {}
};

// The start time as "hhmm" and the date as "yyyy-mm-dd", as FormatDateTime gives them, without
// reading a pattern for every QSO (an invalid value is day 0, as there).
inline std::string TwoDigits(int n) { return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)}; }
inline std::string HourMinute(double value) {
  DateParts parts;
  SplitDateTime(value, parts);
  return TwoDigits(parts.hour) + TwoDigits(parts.minute);
}
inline std::string IsoDate(double value) {
  DateParts parts;
  SplitDateTime(value, parts);
  return TwoDigits(parts.year / 100) + TwoDigits(parts.year) + "-" + TwoDigits(parts.month) + "-" +
         TwoDigits(parts.day);
}
