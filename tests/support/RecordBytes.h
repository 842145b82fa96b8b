// SPDX-License-Identifier: MIT
// The log records that the bytes of a .LOG file hold, in file order (a cut tail is left out).
#pragma once
#include <string>
#include <vector>
#include "logstore/LogRecord.h"

inline std::vector<LogRecord> DecodeRecords(const std::string& bytes) {
  std::vector<LogRecord> records;
  for (size_t at = 0; at + kRecordLength <= bytes.size(); at += kRecordLength)
    records.push_back(DecodeRecord(bytes.substr(at, kRecordLength)));
  return records;
}
