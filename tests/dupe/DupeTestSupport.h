// SPDX-License-Identifier: MIT
// QSOs for the dupe-wbl tests, written briefly: callsign, frequency, mode and the exchange.
#pragma once
#include <string>
#include <vector>
#include "dupe/DupeJob.h"
#include "dupe/DupeQso.h"
#include "logstore/DateTime.h"
#include "logstore/LogRecord.h"

struct TestQso {
  std::string call;
  std::string frequency = "14.025.00";
  std::string mode = "CW";
  std::string rcvd = "599";
  std::string mult = "";     // CITY / MULT
  std::string serial = "";   // NAME / SER#
  int minute = 0;            // minutes after 20 Dec 2026 00:00 UTC
};

inline LogRecord MakeRecord(const TestQso& q) {
  LogRecord rec;
  rec.callsign = FitField(q.call, 12);
  rec.frequency = FitField(q.frequency, 9);
  rec.mode = FitField(q.mode, 4);
  rec.reportSent = FitField("599", 10);
  rec.reportRcvd = FitField(q.rcvd, 10);
  rec.city = FitField(q.mult, 15);
  rec.name = FitField(q.serial, 10);
  rec.startTime = DateSerial(2026, 12, 20) + q.minute / 1440.0 + 0.1 / 86400.0;
  rec.endTime = rec.startTime;
  return rec;
}

inline std::vector<DupeQso> MakeLog(const std::vector<TestQso>& qsos) {
  std::vector<DupeQso> records;
  for (const TestQso& q : qsos) records.push_back(MakeRecord(q));
  return records;
}

// The text's lines split at CR LF.
inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  if (at < text.size()) lines.push_back(text.substr(at));
  return lines;
}
