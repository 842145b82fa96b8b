// SPDX-License-Identifier: MIT
// The printer conventions: the rule character by printer type, and a fault on the way to the
// printer becoming error 25 for the error trap.
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/Headless.h"
#include "print/PrinterDevice.h"

namespace {

namespace hl = platform::headless;

TEST(PrinterDevice, RuleCharacterByPrinterType) {
  EXPECT_EQ(PrinterRuleChar(true), '\xC4');    // graphics printer: the line-drawing dash
  EXPECT_EQ(PrinterRuleChar(false), '-');      // standard printer: a plain hyphen
}

TEST(PrinterDevice, AFaultIsErrorTwentyFiveAndNothingIsSent) {
  hl::Reset();
  hl::SetPrinterFails(true);
  try {
    PrinterLineOrFail("LINE");
    FAIL() << "no error";
  } catch (const platform::ProgramError& e) {
    EXPECT_EQ(e.number, 25);
  }
  EXPECT_FALSE(PrinterLine("LINE"));
  EXPECT_EQ(hl::PrinterOutput(), "");
  hl::SetPrinterFails(false);
  PrinterLineOrFail("LINE");
  EXPECT_EQ(hl::PrinterOutput(), "LINE\r\n");
  hl::Reset();
}

}  // namespace
