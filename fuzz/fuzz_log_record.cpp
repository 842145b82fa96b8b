// SPDX-License-Identifier: MIT
// Fuzz target: arbitrary bytes as a logbook record. The record is decoded, encoded again
// (which must give back its bytes), and its date-times are split and formatted with the
// log's patterns and with a pattern taken from the rest of the input.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "logging/DateFormat.h"
#include "logstore/DateTime.h"
#include "logstore/LogRecord.h"
#include "support/FuzzRequire.h"

namespace {

void CheckDateTime(double value, const std::string& pattern) {
  DateParts parts;
  if (SplitDateTime(value, parts)) {
    Require(parts.year >= 1753 && parts.year <= 2078, "year range");
    Require(parts.month >= 1 && parts.month <= 12, "month range");
    Require(parts.day >= 1 && parts.day <= 31, "day range");
    Require(parts.hour >= 0 && parts.hour <= 23, "hour range");
    Require(parts.minute >= 0 && parts.minute <= 59, "minute range");
    Require(parts.second >= 0 && parts.second <= 59, "second range");
    Require(parts.weekday >= 0 && parts.weekday <= 6, "weekday range");
  }
  for (const std::string& format : kDateFormats) {
    const std::string date = FormatDateTime(value, format);
    double day = 0;
    Require(ParseDateText(date, format, day), "a formatted date reads back");
    Require(day == std::floor(day), "whole day");
  }
  const std::string time = FormatDateTime(value, "hh:mm:ss");
  double fraction = 0;
  Require(ParseTimeText(time, fraction), "a formatted time reads back");
  (void)FormatDateTime(value, "ddd dd mmm yyyy h:mm:ss");
  (void)FormatDateTime(value, pattern);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string record = bytes.substr(0, kRecordLength);
  const LogRecord rec = DecodeRecord(record);
  Require(EncodeRecord(rec) == FitField(record, kRecordLength), "record bytes round trip");
  Require(rec.callsign.size() == 12 && rec.info.size() == 36 && rec.custom.size() == 12,
          "field widths");
  const std::string pattern = size > kRecordLength ? bytes.substr(kRecordLength, 64) : "";
  CheckDateTime(rec.startTime, pattern);
  CheckDateTime(rec.endTime, pattern);
  return 0;
}
