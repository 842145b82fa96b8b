// SPDX-License-Identifier: MIT
// A port bound to hamlib through the driver: the I/O thread answers, the port names its
// radio, and a port that cannot be used says why beside the radio error.
#include <chrono>
#include <thread>
#include "core/ErrorTrap.h"
#include "state/ProgramState.h"
#include "radio/RadioState.h"
#include "platform/common/SerialKinds.h"
#include "serial/SerialTestSupport.h"

namespace {

class SerialHamlibPortTest : public SerialTest {
 protected:
  void TearDown() override {
    Radio() = RadioState();
    Program().pendingMessage.clear();
    Program().pendingDetail.clear();
    SerialTest::TearDown();
  }

  // The reply to COMMAND on port 3, waiting in real time: the I/O thread makes the call.
  static std::string Transact(const std::string& command) {
    int status = 0;
    ComWrite(3, command, status);
    for (int i = 0; i < 500; ++i) {
      int at = ComFindChar(3, ';', status);
      if (at > 0) return ComRead(3, at, status);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
  }
};

TEST_F(SerialHamlibPortTest, TheIoThreadAnswersAndThePortNamesItsRadio) {
  if (!platform::serial::HamlibInstalled()) GTEST_SKIP() << "the hamlib plug-in is not installed";
  setenv("LOGWBL_COM3", "hamlib:1", 1);
  int status = 99;
  ComOpen(3, 4800, 0, 2, 8, status);
  ASSERT_EQ(status, kComOk);
  EXPECT_EQ(ComModelName(3), "Dummy");
  EXPECT_EQ(Transact("ID;"), "ID009;");
  ComWrite(3, "FB00010110000;", status);  // answered by nothing, in turn
  EXPECT_EQ(Transact("FB;"), "FB00010110000;");
  EXPECT_EQ(ComFault(3), "");
  int line = 0, modem = 0;
  ComLineStatus(3, line, modem, status);
  EXPECT_TRUE(modem & kModemCts);
}

TEST_F(SerialHamlibPortTest, TheRadioErrorCarriesTheReasonAPortGives) {
  if (!platform::serial::HamlibInstalled()) GTEST_SKIP() << "the hamlib plug-in is not installed";
  struct Case { const char* device; const char* detail; };
  const Case cases[] = {
      {"hamlib:99999:/dev/ttyUSB0", "hamlib:99999:/dev/ttyUSB0: no such rig model (rigctl -l)"},
      {"hamlib:99999:/dev/serial/by-id/usb-Silicon_Labs_CP2102_USB_to_UART-if00",
       "hamlib:99999:/dev/serial/by-id/usb-Silicon_Labs_CP2102_USB_to_UA"},  // 64 characters
      {"rigctld:127.0.0.1", "rigctld:127.0.0.1: expected rigctld:HOST:PORT"},
  };
  for (const Case& c : cases) {
    setenv("LOGWBL_COM3", c.device, 1);
    int status = 0;
    ComOpen(3, 4800, 0, 2, 8, status);
    EXPECT_EQ(status, kComNoDevice);
    Radio().port = 3;
    TrapError(45);
    EXPECT_EQ(Program().pendingMessage, "Radio I/O ERROR");
    EXPECT_EQ(Program().pendingDetail, c.detail) << c.device;
    EXPECT_TRUE(Radio().lost);
  }
}

TEST_F(SerialHamlibPortTest, APortWithoutAnAccountKeepsThePlainRadioError) {
  OpenOnPeer(3);
  Radio().port = 3;
  TrapError(45);
  EXPECT_EQ(Program().pendingMessage, "Radio I/O ERROR");
  EXPECT_EQ(Program().pendingDetail, "");
}

}  // namespace
