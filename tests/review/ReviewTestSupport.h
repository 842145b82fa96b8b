// SPDX-License-Identifier: MIT
// Shared set-up of the review tests: fresh program-wide state on the headless platform, a
// fresh temporary directory, and a small logbook written from records.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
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
#include "openlogbook/OpenSteps.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/KeyCodes.h"
#include "review/EditScreen.h"
#include "review/Views.h"
#include "screen/Attributes.h"
#include "screen/FieldEditor.h"
#include "setup/Config.h"
#include "setup/ContestSettings.h"
#include "support/FreshStateTest.h"
#include "support/KillPoint.h"

class ReviewTest : public FreshStateTest {
 protected:
  ReviewTest() : FreshStateTest("logwbl-review-") {}

  // SetUp may be called again by a table test for a fresh start of each case.
  void SetUp() override {
    FreshStart();
    Paging() = PagingState();
    SaveCounter() = 0;
  }

  // QSO number n of a test log: callsign as given, a start time n minutes after 14:00 on
  // 20 Dec 1992, the other fields filled so that every column can be seen.
  static LogRecord Qso(const std::string& call, int n = 1) {
    LogRecord rec;
    rec.callsign = FitField(call, 12);
    rec.name = FitField("NAME" + std::to_string(n), 10);
    rec.city = FitField("CITY" + std::to_string(n), 15);
    rec.state = FitField("PA", 3);
    rec.country = FitField("USA", 20);
    rec.reportSent = FitField("599", 10);
    rec.reportRcvd = FitField("579", 10);
    rec.startTime = DateSerial(1992, 12, 20) + TimeSerial(14, n % 60, 0);
    rec.endTime = rec.startTime + TimeSerial(0, 5, 0);
    rec.frequency = FitField("14.025", 9);
    rec.mode = FitField("CW", 4);
    rec.power = FitField("100", 4);
    rec.qslStatus = "S";
    return rec;
  }

  static std::vector<LogRecord> Calls(int count) {
    std::vector<LogRecord> records;
    for (int n = 1; n <= count; ++n) records.push_back(Qso("K" + std::to_string(n) + "AB", n));
    return records;
  }

  static std::string Bytes(const std::vector<LogRecord>& records) {
    std::string bytes;
    for (const LogRecord& rec : records) bytes += EncodeRecord(rec);
    return bytes;
  }

  // A key that arrives only once the program waits for input (not while entries are read).
  static void Later(uint8_t scan) {
    platform::headless::PushWaitMs(30);
    platform::headless::PushExtended(scan);
  }
  static void LaterText(const std::string& text) {
    platform::headless::PushWaitMs(30);
    platform::headless::PushText(text);
  }
  static void LaterEsc() {
    platform::headless::PushWaitMs(30);
    platform::headless::PushEsc();
  }
  static void LaterEnter() {
    platform::headless::PushWaitMs(30);
    platform::headless::PushEnter();
  }

  static std::string Row(int row) { return platform::headless::RowText(row); }

  // After a writer was killed at byte `limit` of a whole-file rewrite of `file`: the kill
  // landed there, so the one temporary file it left is that file's, `limit` bytes long.
  static void ExpectKilledInRewriteOf(const std::string& file, uint64_t limit) {
    const std::vector<std::string> left = RewriteTemporariesHere();
    ASSERT_EQ(left.size(), 1u) << "after a kill at byte " << limit;
    EXPECT_TRUE(left[0].starts_with("." + file + ".")) << left[0] << " after a kill at byte " << limit;
    EXPECT_EQ(std::filesystem::file_size(left[0]), limit) << left[0];
  }

  // Opens the logbook again as a user would, then lists what a killed rewrite left.
  static std::vector<std::string> TemporariesAfterTheNextOpen() {
    platform::FileCloseAll();
    Log() = LogStore();
    Program().logbookName = "TEST";
    std::string message;
    EXPECT_EQ(TryOpenName(message), OpenResult::Loaded) << message;
    return RewriteTemporariesHere();
  }
};
