// SPDX-License-Identifier: MIT
// Shared set-up of the DX data tests: fresh program-wide state on the headless platform in a
// fresh temporary directory, and PREFIX.LIB lines built from their fields.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include "dxdata/AwardHooks.h"
#include "dxdata/DxccTable.h"
#include "state/ProgramState.h"
#include "dxdata/PrefixIndex.h"
#include "logstore/LogStore.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "radio/RadioState.h"
#include "screen/Attributes.h"
#include "screen/Mouse.h"
#include "screen/ScreenParams.h"
#include "screen/Video.h"
#include "setup/Config.h"
#include "support/TempDir.h"

class DxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    platform::headless::SetMousePresent(false);
    Params() = ScreenParams();
    MouseForget();                    // the mouse layer remembers a mouse of earlier tests
    DetectScreen(Params());
    Radio() = RadioState();
    Program() = ProgramState();
    Cfg() = Config();
    Log() = LogStore();
    Attrs() = ScreenAttributes();
    PrefixIndex() = PrefixIndexState();
    DxccTable() = DxccTableState();
    SetAwardHooks(nullptr, nullptr);
    temp_.emplace("logwbl-dxdata-");
    dir_ = temp_->Path();
    Program().homeDirectory = dir_.string() + "/";
  }

  void TearDown() override {
    platform::FileCloseAll();
    PrefixIndex() = PrefixIndexState();
    temp_.reset();
  }

  // Shared with the tests of the pure functions too.
 public:
  static void WriteFile(const std::string& name, const std::string& bytes) {
    TempDir::Write(name, bytes);
  }

  static std::string ReadFile(const std::string& name) { return TempDir::Read(name); }

  static std::string Pad(const std::string& text, size_t width) {
    std::string t = text.substr(0, width);
    t.resize(width, ' ');
    return t;
  }

  // One 80-byte PREFIX.LIB line.
  static std::string PrefixLib(const std::string& key, const std::string& dxcc,
                               const std::string& country, const std::string& itu,
                               const std::string& cq, const std::string& tag,
                               const std::string& latitude, const std::string& longitude) {
    return Pad(key, 5) + Pad(dxcc, 8) + Pad(country, 24) + Pad(itu, 14) + Pad(cq, 14) +
           Pad(tag, 3) + Pad(latitude, 5) + Pad(longitude, 5) + "\r\n";
  }

  // Writes PREFIX.LIB into the current directory and indexes it.
  static void InstallPrefixLib(const std::string& bytes) {
    WriteFile("PREFIX.LIB", bytes);
    LoadPrefixIndexFrom(FindPrefixFile());
  }

  static void SetEntry(const std::string& call, const std::string& state = "",
                       const std::string& country = "") {
    LogRecord& entry = Log().buffers[kEntryBuffer];
    entry.callsign = Pad(call, 12);
    entry.state = Pad(state, 3);
    entry.country = Pad(country, 20);
  }

 protected:
  std::filesystem::path dir_;

 private:
  std::optional<TempDir> temp_;
};
