// SPDX-License-Identifier: MIT
// Shared pieces of the logbook store tests: a fresh temporary directory per test, a clean
// store, and small helpers to write logbook files record by record.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "state/ProgramState.h"
#include "logstore/LogRecord.h"
#include "logstore/LogStore.h"
#include "platform/Files.h"
#include "support/TempDir.h"

class LogstoreDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_.emplace("logstore-");
    dir_ = temp_->Path();
    platform::FileCloseAll();
    Log() = LogStore{};
    Program() = ProgramState{};
    Program().logbookName = "TEST";
    Program().contestMode = false;
    Program().nameGiven = false;
  }
  void TearDown() override {
    platform::FileCloseAll();
    temp_.reset();
    Log() = LogStore{};
  }

  static LogRecord Qso(const std::string& call, int32_t notepad = 0) {
    LogRecord rec;
    rec.callsign = FitField(call, 12);
    rec.name = FitField("NAME-" + call, 10);
    rec.frequency = FitField("14.025", 9);
    rec.mode = FitField("CW", 4);
    rec.startTime = 46000.5;
    rec.endTime = 46000.51;
    rec.notepad = notepad;
    return rec;
  }
  static void WriteLog(const std::string& file, const std::vector<LogRecord>& records,
                       const std::string& tail = "") {
    std::ofstream out(file, std::ios::binary);
    for (const LogRecord& r : records) out << EncodeRecord(r);
    out << tail;
  }
  static std::string FileBytes(const std::string& file) { return TempDir::Read(file); }
  static std::vector<std::string> Callsigns(const std::string& file) {
    std::string bytes = FileBytes(file);
    std::vector<std::string> calls;
    for (size_t off = 0; off + kRecordLength <= bytes.size(); off += kRecordLength)
      calls.push_back(RightTrim(bytes.substr(off, 12)));
    return calls;
  }

  std::string dir_;

 private:
  std::optional<TempDir> temp_;
};
