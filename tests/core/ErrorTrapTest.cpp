// SPDX-License-Identifier: MIT
// The error trap's messages and what it does to the program's state.
#include <gtest/gtest.h>
#include "core/ErrorTrap.h"
#include "state/ProgramState.h"
#include "state/Clock.h"
#include "logging/LoggingState.h"
#include "radio/RadioState.h"

namespace {

// Checks the text chosen for an error number, then what trapping an error does to the shared
// logging, radio and message state. The state tests pick a display mode first, because it decides
// whether the entry is kept, then call TrapError and read the globals back.
TEST(ErrorTrapTest, MessageForEachNumber) {
  // Numbers without a text of their own fall back to the code; a minus sign takes the place of the
  // blank, as in "Error Code-2".
  const std::pair<int, const char*> cases[] = {
      {45, "Radio I/O ERROR"}, {7, "Not Enough Memory!"}, {25, "Printer Fault"},
      {61, "Error Code 61"},   {53, "Error Code 53"},     {0, "Error Code 0"},
      {-2, "Error Code-2"},
  };
  for (const auto& [number, message] : cases) EXPECT_EQ(TrapMessage(number), message) << number;
}

class ErrorTrapStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts away from 1, so the tests can see the trap move it there.
    Logging().fieldNo = 7;
    Logging().keepEntry = false;
    Radio().lost = false;
    Radio().enabled = true;
    Program().pendingMessage.clear();
  }
  void TearDown() override {
    Clock().displayMode = kClockNone;
    Logging() = LoggingState();
    Radio() = RadioState();
    Program().pendingMessage.clear();
  }
};

TEST_F(ErrorTrapStateTest, KeepsTheEntryOnlyFromTheLoggingScreen) {
  Clock().displayMode = kClockLogging;
  TrapError(61);
  EXPECT_EQ(Logging().fieldNo, 1);
  EXPECT_TRUE(Logging().keepEntry);
  EXPECT_EQ(Program().pendingMessage, "Error Code 61");
  EXPECT_FALSE(Radio().lost);

  // The first trap set this flag; clearing it lets the second half show that the QSO list leaves
  // it alone.
  Logging().keepEntry = false;
  Logging().fieldNo = 4;
  Clock().displayMode = kClockQsoList;
  TrapError(25);
  EXPECT_EQ(Logging().fieldNo, 1);
  EXPECT_FALSE(Logging().keepEntry);
  EXPECT_EQ(Program().pendingMessage, "Printer Fault");
}

TEST_F(ErrorTrapStateTest, RadioErrorMarksTheRadioLost) {
  Clock().displayMode = kClockLogging;
  TrapError(45);
  EXPECT_TRUE(Radio().lost);
  EXPECT_FALSE(Radio().enabled);
  EXPECT_TRUE(Logging().keepEntry);
  EXPECT_EQ(Program().pendingMessage, "Radio I/O ERROR");
}

}  // namespace
