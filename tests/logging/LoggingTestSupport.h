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
#include "state/ProgramState.h"
#include "state/Clock.h"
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

  // The records of TEST.LOG as they are on disk.
  static std::vector<LogRecord> LogFileRecords() { return FileRecords("TEST.LOG"); }
};
