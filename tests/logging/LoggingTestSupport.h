// SPDX-License-Identifier: MIT
// Shared set-up of the logging tests: fresh program-wide state on the headless platform, a
// fresh temporary directory, and a small logbook written from records.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "core/ProgramState.h"
#include "logging/Clock.h"
#include "logging/LoggingState.h"
#include "logstore/DateTime.h"
#include "logstore/LogRecord.h"
#include "logstore/LogStore.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "screen/FieldEditor.h"
#include "setup/Config.h"
#include "setup/ContestSettings.h"
#include "support/FreshStateTest.h"

class LoggingTest : public FreshStateTest {
 protected:
  LoggingTest() : FreshStateTest("logwbl-logging-") {}

  // A QSO record with the given values; the rest blank.
  static LogRecord Qso(const std::string& call, const std::string& frequency,
                       const std::string& mode, double start = 0) {
    LogRecord rec;
    rec.callsign = FitField(call, 12);
    rec.frequency = FitField(frequency, 9);
    rec.mode = FitField(mode, 4);
    rec.startTime = start;
    rec.endTime = start;
    return rec;
  }

  // Writes TEST.LOG from the records, loads it as the logbook in use and opens its files.
  void WriteLog(const std::vector<LogRecord>& records) {
    std::string bytes;
    for (const LogRecord& rec : records) bytes += EncodeRecord(rec);
    std::ofstream("TEST.LOG", std::ios::binary) << bytes;
    Program().logbookName = "TEST";
    Log().lastLoadedName = "TEST";
    OpenLogFiles();
    RebuildIndex(Program().contestMode);
  }

  static std::string FileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // The records of TEST.LOG as they are on disk.
  static std::vector<LogRecord> LogFileRecords() {
    std::string bytes = FileBytes("TEST.LOG");
    std::vector<LogRecord> records;
    for (size_t at = 0; at + kRecordLength <= bytes.size(); at += kRecordLength) {
      records.push_back(DecodeRecord(bytes.substr(at, kRecordLength)));
    }
    return records;
  }
};
