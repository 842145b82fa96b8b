// SPDX-License-Identifier: MIT
// Shared set-up of the program-core tests: fresh program-wide state on the headless platform,
// a fresh temporary directory holding a configuration file and an empty logbook MYLOG.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include "state/ProgramState.h"
#include "state/Clock.h"
#include "logging/LoggingState.h"
#include "logstore/LogStore.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/KeyCodes.h"
#include "radio/RadioState.h"
#include "screen/Attributes.h"
#include "screen/FieldEditor.h"
#include "screen/ScreenParams.h"
#include "setup/Config.h"
#include "setup/ContestSettings.h"
#include "support/FreshStateTest.h"

class CoreTest : public FreshStateTest {
 protected:
  CoreTest() : FreshStateTest("logwbl-core-") {}

  void SetUp() override {
    FreshStart();
    Radio() = RadioState();
    Params() = ScreenParams();
    Attrs() = ScreenAttributes();
    WriteConfig("MYLOG", "RIG-WBL", "DX-WBL %C");
    Write("MYLOG.LOG", "");
  }

  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }

  // LOG-WBL.CFG with the default settings except the logbook and the two shell programs.
  static void WriteConfig(const std::string& logbook, const std::string& shell1,
                          const std::string& shell2) {
    Write("LOG-WBL.CFG", "Q9WBL," + logbook + "\r\n" +
                             "0,0           ,1200\r\n"
                             " 0 , 7 \r\n"
                             "mm-dd-yy,0\r\n"
                             "37.7,-98.5\r\n" +
                             shell1 + "," + shell2 + ",-1 \r\n" +
                             "N,8,1\r\n");
  }

  static std::string Row(int row) { return platform::headless::RowText(row); }
  static std::string At(int row, int col, int length) {
    return platform::headless::Text(row, col, length);
  }

  static bool ToneSounded(int hertz, double ticks) {
    for (const auto& tone : platform::headless::Tones()) {
      if (tone.hertz == hertz && tone.ticks == ticks) return true;
    }
    return false;
  }

  // Script steps of a user who looks before acting: each waits until the program has
  // settled (its pauses over), so no key is taken by a pause or flushed before a question.
  static void Settle() { platform::headless::PushWaitMs(400); }
  static void Key(uint8_t scan) {
    Settle();
    platform::headless::PushExtended(scan);
  }
  static void Down() { Key(platform::kScanDown); }
  static void Up() { Key(platform::kScanUp); }
  static void Right() { Key(platform::kScanRight); }
  static void Enter() {
    Settle();
    platform::headless::PushEnter();
  }
  static void Esc() {
    Settle();
    platform::headless::PushEsc();
  }
  static void Tab() {
    Settle();
    platform::headless::PushKey('\t', platform::kScanTab);
  }
  static void Type(const std::string& text) {
    Settle();
    platform::headless::PushText(text);
  }
  static void Click(int col, int row) {
    Settle();
    platform::headless::PushMouse(col, row, 1);
  }
};
