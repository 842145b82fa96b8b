// SPDX-License-Identifier: MIT
// The printer behind "LPT1:" as a command or a file: output that arrives in full, a command
// that fails, and a printer that stops taking output (a command that never reads, never ends
// or a full disk) giving a fault instead of a hang.
#include <gtest/gtest.h>

#include <string>
#include "platform/common/PrinterDevice.h"
#include "support/TempDir.h"

namespace {

namespace printer = platform::printer;

class PrinterCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { printer::SetStallLimit(300); }
  void TearDown() override {
    printer::DeviceClose();
    printer::SetStallLimit(30000);
  }
  TempDir dir_{"printer-command-"};
};

// More than a pipe holds, so a printer that does not read makes the writer wait.
const std::string kManyPages(1 << 20, 'x');

TEST_F(PrinterCommandTest, OutputArrivesInFullAndAFailedCommandIsAFault) {
  struct Case { const char* target; bool writes; bool closes; };
  const Case cases[] = {
      {"|cat >OUT.PRN", true, true},               // read to the end, status 0
      {"|cat >OUT.PRN; exit 3", true, false},      // everything read, then a failure
      {"|exec sleep 60", false, false},            // never reads, never ends: killed
      {"|exec 0<&-; exec sleep 60", false, false}, // stops reading at once
  };
  for (const Case& c : cases) {
    // A reader slow to start on a busy machine is not a stalled printer; one that never
    // reads is found out in a short time.
    printer::SetStallLimit(c.writes ? 30000 : 300);
    ASSERT_TRUE(printer::DeviceOpen(c.target)) << c.target;
    EXPECT_EQ(printer::DeviceWrite(kManyPages), c.writes) << c.target;
    EXPECT_EQ(printer::DeviceClose(), c.closes) << c.target;
    if (c.writes) EXPECT_EQ(TempDir::Read("OUT.PRN"), kManyPages) << c.target;
  }
}

TEST_F(PrinterCommandTest, AFileIsAppendedTo) {
  TempDir::Write("LPT1.PRN", "old\r\n");
  ASSERT_TRUE(printer::DeviceOpen("LPT1.PRN"));
  EXPECT_TRUE(printer::DeviceWrite(kManyPages));
  EXPECT_TRUE(printer::DeviceClose());
  EXPECT_EQ(TempDir::Read("LPT1.PRN"), "old\r\n" + kManyPages);
}

// LOGWBL_PRINTER_TIMEOUT shortens (or lengthens) the printer time-out in whole seconds; a
// value that is not one leaves the usual 30 s.
TEST(PrinterTimeoutTest, WholeSecondsFromTheSettingElseThirtySeconds) {
  const std::pair<const char*, int> cases[] = {
      {nullptr, 30000}, {"", 30000},    {"2", 2000},    {"1", 1000},   {"3600", 3600000},
      {"0", 30000},     {"-5", 30000},  {"3601", 30000}, {"2s", 30000}, {"1.5", 30000},
      {"x", 30000},     {"99999999999999999999", 30000},
  };
  for (const auto& [text, ms] : cases)
    EXPECT_EQ(printer::StallLimitMs(text), ms) << (text ? text : "(unset)");
}

}  // namespace
