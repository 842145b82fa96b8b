// SPDX-License-Identifier: MIT
// The common start of the tests that run the program on the headless platform: a fresh
// headless screen and script, the program-wide records at their start values, and a fresh
// temporary directory as the current directory; a logbook TEST.LOG written from records.
// Suites derive their fixtures from it.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include "dxdata/AwardHooks.h"
#include "dxdata/MasterScp.h"
#include "state/Clock.h"
#include "state/ProgramState.h"
#include "logging/LoggingState.h"
#include "logstore/GroupLog.h"
#include "logstore/LogRecord.h"
#include "logstore/LogStore.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "screen/FieldEditor.h"
#include "setup/Config.h"
#include "setup/ContestSettings.h"
#include "support/RecordBytes.h"
#include "support/TempDir.h"

class FreshStateTest : public ::testing::Test {
 protected:
  // PREFIX starts the names of the temporary directories.
  explicit FreshStateTest(std::string prefix) : prefix_(std::move(prefix)) {}

  void SetUp() override { FreshStart(); }

  // What a test set leaves behind is cleared too, for the tests that follow in the process.
  void TearDown() override {
    platform::FileCloseAll();
    ResetProgramState();
    temp_.reset();
  }

  // May be called again within a test (a table test does, for each case).
  void FreshStart() {
    platform::headless::Reset({2026, 12, 20, 12, 0, 0, 0, 0});
    ResetProgramState();
    platform::FileCloseAll();
    temp_.reset();
    temp_.emplace(prefix_);
    dir_ = temp_->Path();
  }

  static void ResetProgramState() {
    Program() = ProgramState();
    Cfg() = Config();
    Contest() = ContestSettings();
    Log() = LogStore();
    GroupClear();                       // no other position's QSOs
    Logging() = LoggingState();
    Clock() = ClockState();
    Editor() = FieldEditorState();
    SetAwardHooks(nullptr, nullptr);   // start-up registers them; a test asks for them
    MasterScp() = MasterScpState();     // and the known calls: none, unless a test builds them
    MasterScp().tried = true;
  }

  // Writes TEST.LOG from the records, loads it as the logbook in use and opens its files.
  static void WriteLog(const std::vector<LogRecord>& records) {
    std::string bytes;
    for (const LogRecord& rec : records) bytes += EncodeRecord(rec);
    TempDir::Write("TEST.LOG", bytes);
    Program().logbookName = "TEST";
    Log().lastLoadedName = "TEST";
    OpenLogFiles();
    RebuildIndex(Program().contestMode);
  }

  static std::string FileBytes(const std::string& name) { return TempDir::Read(name); }

  // The records of a logbook file as they are on disk.
  static std::vector<LogRecord> FileRecords(const std::string& name) {
    return DecodeRecords(FileBytes(name));
  }

  std::filesystem::path dir_;

 private:
  std::string prefix_;
  std::optional<TempDir> temp_;
};
