// SPDX-License-Identifier: MIT
// The radio on the logging screen: the entry follows it once a second, F6 brings back a lost
// radio, F8 and PgUp reach the radio, F10 opens the local memories with the radio status.
#include "radio/RadioTestSupport.h"

#include "state/Clock.h"
#include "logging/LoggingScreen.h"
#include "logstore/LogStore.h"
#include "platform/KeyCodes.h"

namespace hl = platform::headless;

namespace {

class LoggingRadioKeysTest : public RadioTest {
 protected:
  void SetUp() override {
    RadioTest::SetUp();
    ResetEntryRecord();
    Program().autoEntry = true;
    WriteLog({});
  }
  static LogRecord& Entry() { return Log().buffers[kEntryBuffer]; }
  static void Key(uint8_t scan) {
    hl::PushWaitMs(1200);  // a clock refresh with its poll comes first
    hl::PushExtended(scan);
  }
  static void F(int n) { Key(static_cast<uint8_t>(platform::kScanF1 + n - 1)); }
};

TEST_F(LoggingRadioKeysTest, EntryFollowsTheRadioAndF8SwitchesItsVfo) {
  Entry().frequency = FitField("3.5", 9);
  F(8);
  hl::PushWaitMs(1200);
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(Rig().function, '1') << "FN1 sent by F8";
  EXPECT_EQ(Entry().frequency, "7.025.00 ") << "the poll after F8 shows VFO B";
  EXPECT_EQ(Entry().mode, "USB ");
  EXPECT_EQ(hl::Text(13, 52, 24), "<PgUp/PgDn> = Tune VFO B");
}

TEST_F(LoggingRadioKeysTest, PgUpTunesAndDoesNothingWithoutARadio) {
  Key(platform::kScanPgUp);
  hl::PushWaitMs(100);
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(Rig().vfoA, "00014025010");

  Radio().enabled = false;
  Rig().received.clear();
  Key(platform::kScanPgUp);
  hl::PushEsc();
  LoggingScreen();
  EXPECT_TRUE(Rig().received.empty());
}

TEST_F(LoggingRadioKeysTest, F6ResetsALostRadio) {
  Radio().enabled = false;
  Radio().lost = true;
  Radio().name = "TS-440S";
  Rig().model = 9;
  F(6);
  hl::PushWaitMs(1200);
  hl::PushEsc();
  LoggingScreen();
  EXPECT_TRUE(Radio().enabled);
  EXPECT_FALSE(Radio().lost);
  EXPECT_EQ(Radio().name, "TS-850S") << "identified afresh";
  EXPECT_EQ(hl::Text(12, 57, 18), " TS-850S CONTROLS ");
}

TEST_F(LoggingRadioKeysTest, F10ShowsTheRadioStatusOnTheMemoryScreen) {
  F(10);
  hl::PushWaitMs(1500);
  hl::PushEsc();    // leaves the memory screen
  hl::PushWaitMs(200);
  hl::PushEsc();    // leaves the logging screen
  LoggingScreen();
  EXPECT_EQ(Clock().displayMode, kClockNone);
  EXPECT_EQ(Program().screen, CurrentScreen::Logging);
  EXPECT_EQ(hl::Text(12, 57, 18), " TS-440S CONTROLS ") << "the logging screen is drawn again";
}

}  // namespace
