// SPDX-License-Identifier: MIT
// Shared set-up of the TNC tests: fresh program-wide and TNC state on the headless platform
// in a fresh temporary directory.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include "packet/PacketState.h"
#include "packet/TextWindows.h"
#include "platform/Headless.h"
#include "screen/Attributes.h"
#include "screen/ScreenParams.h"
#include "screen/Video.h"
#include "support/FreshStateTest.h"

namespace hl = platform::headless;

class PacketTest : public FreshStateTest {
 protected:
  PacketTest() : FreshStateTest("logwbl-packet-") {}
  void SetUp() override {
    FreshStateTest::SetUp();
    Packet() = PacketState();
    WinReset();
    Attrs() = ScreenAttributes();
    Params() = ScreenParams();
    hl::SetIdleLimitMs(10000);
    DetectScreen(Params());
  }
};
