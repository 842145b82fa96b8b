// SPDX-License-Identifier: MIT
// The radio on port 1 is a simulated transceiver on an in-memory peer; the fixture starts from
// fresh program, driver and radio state.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "radio/RadioLink.h"
#include "radio/RadioState.h"
#include "serial/SerialDriver.h"
#include "support/FreshStateTest.h"
#include "tools/RigModel.h"

class RadioTest : public FreshStateTest {
 protected:
  RadioTest() : FreshStateTest("radio-") {}

  void SetUp() override {
    FreshStateTest::SetUp();
    ComShutdown();
    platform::headless::PeersClear();
    setenv("LOGWBL_COM1", "peer:RIG", 1);
    setenv("LOGWBL_COM2", "peer:TNC", 1);
    Radio() = RadioState();
    rig_ = std::make_shared<RigModel>();
    std::shared_ptr<RigModel> rig = rig_;
    platform::headless::PeerAdd("RIG", [rig](const std::string& bytes) { return rig->Answer(bytes); });
    Cfg().radioPort = 1;
    Cfg().radioPresent = true;
    RadioConfigure(1);
  }

  void TearDown() override {
    ComShutdown();
    platform::headless::PeersClear();
    Radio() = RadioState();
    FreshStateTest::TearDown();
  }

  // Opens the link on a rig of this model number.
  void Identify(int model) {
    rig_->model = model;
    RadioInit();
    rig_->received.clear();
  }

  // The commands the rig received since the last call, each with its ";".
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& c : rig_->received) out.push_back(c + ";");
    rig_->received.clear();
    return out;
  }

  RigModel& Rig() { return *rig_; }

 private:
  std::shared_ptr<RigModel> rig_;
};
