// SPDX-License-Identifier: MIT
// Shared set-up of the TNC tests: fresh program-wide and TNC state on the headless platform
// in a fresh temporary directory.
#pragma once
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include "packet/PacketState.h"
#include "packet/TextWindows.h"
#include "platform/Headless.h"
#include "radio/RadioState.h"
#include "screen/Attributes.h"
#include "screen/ScreenParams.h"
#include "screen/Video.h"
#include "serial/SerialDriver.h"
#include "setup/Config.h"
#include "support/FreshStateTest.h"

namespace hl = platform::headless;

// Gives each TNC test a known start: packet, radio, window, colour and screen state are made new,
// then the ports are closed before the peers are replaced. COM2 is tied to the peer "TNC" and the
// configuration names port 2, but the port stays closed, so a test opens it itself or lets the
// tested code do it.
class PacketTest : public FreshStateTest {
 protected:
  PacketTest() : FreshStateTest("logwbl-packet-") {}
  void SetUp() override {
    FreshStateTest::SetUp();
    Packet() = PacketState();
    Radio() = RadioState();
    WinReset();
    Attrs() = ScreenAttributes();
    Params() = ScreenParams();
    hl::SetIdleLimitMs(10000);
    DetectScreen(Params());
    ComShutdown();
    hl::PeersClear();
    setenv("LOGWBL_COM2", "peer:TNC", 1);
    hl::PeerAdd("TNC");
    Cfg().tncPortText = "2";
    Cfg().tncPort = 2;
    Cfg().tncPresent = true;
  }
  void TearDown() override {
    ComShutdown();
    hl::PeersClear();
    FreshStateTest::TearDown();
  }
  // Takes the bytes the program has written to the TNC so far.
  static std::string Sent() { return hl::PeerTake("TNC"); }
};
