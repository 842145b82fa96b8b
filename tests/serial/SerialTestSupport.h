// SPDX-License-Identifier: MIT
// Ports on in-memory peers: LOGWBL_COMn names "peer:COMn", and every test starts and ends
// with the driver shut down and no peers.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include "platform/Headless.h"
#include "serial/SerialDriver.h"

class SerialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ComShutdown();
    platform::headless::PeersClear();
    for (int port = 1; port <= 4; ++port) {
      std::string var = "LOGWBL_COM" + std::to_string(port);
      setenv(var.c_str(), ("peer:COM" + std::to_string(port)).c_str(), 1);
    }
  }
  void TearDown() override {
    ComShutdown();
    platform::headless::PeersClear();
  }

  // Opens the port on a new peer COMn with the radio's line settings.
  static void OpenOnPeer(int port, platform::headless::PeerAnswer answer = nullptr) {
    platform::headless::PeerAdd("COM" + std::to_string(port), std::move(answer));
    int status = 99;
    ComOpen(port, 4800, 0, 2, 8, status);
    ASSERT_EQ(status, 0);
  }
};
