// SPDX-License-Identifier: MIT
// The error trap in a run: an error thrown deep inside a screen returns to the main menu with
// its message, the unfinished QSO survives, and nothing loops or hangs.
#include <filesystem>
#include "core/CoreTestSupport.h"
#include "core/MainMenu.h"
#include "core/StartUp.h"
#include "platform/Errors.h"

namespace {

using platform::headless::ScriptExhausted;

class TrapTest : public CoreTest {
 protected:
  static bool ScreenHolds(const std::string& text) {
    for (int row = 1; row <= 25; ++row) {
      if (Row(row).find(text) != std::string::npos) return true;
    }
    return false;
  }
};

// /dev/full takes the open but refuses every write with "no space left".
TEST_F(TrapTest, SaveOnAFullDiskComesBackToTheMenuKeepingTheEntry) {
  ASSERT_TRUE(std::filesystem::exists("/dev/full"));
  ASSERT_TRUE(StartUp("MYLOG"));
  std::filesystem::remove("MYLOG.LOG");
  std::filesystem::create_symlink("/dev/full", "MYLOG.LOG");

  Enter();                        // LOG new entries - AUTOMATIC mode
  Type("W1XYZ");
  Key(platform::kScanF1);    // save
  Enter();                        // the band of a QSO without a frequency
  EXPECT_THROW(MainMenuLoop(), ScriptExhausted);

  EXPECT_EQ(At(25, 3, 15), "\xB5" "Error Code 61\xC6");
  EXPECT_EQ(At(15, 42, 26), "RUN another PROGRAM or DOS") << "the main menu is drawn";
  EXPECT_TRUE(Logging().keepEntry);
  EXPECT_EQ(Logging().fieldNo, 1);
  EXPECT_EQ(Clock().displayMode, kClockNone);

  Enter();                        // back to the logging screen
  EXPECT_THROW(MainMenuLoop(), ScriptExhausted);
  EXPECT_TRUE(ScreenHolds("W1XYZ")) << "the unfinished QSO is still there";
}

// A logbook that cannot be reopened at the top of the loop gives its message once and the
// menu still waits for the user (no pass after pass of the same error).
TEST_F(TrapTest, LogbookGoneBetweenPassesLeavesAUsableMenu) {
  std::filesystem::create_directory("LOGS");
  Write("LOGS/MYLOG.LOG", "");
  ASSERT_TRUE(StartUp("LOGS\\MYLOG"));
  platform::FileCloseAll();
  std::filesystem::remove_all("LOGS");

  Up();    // QSL labels: comes back at once
  Enter();
  EXPECT_THROW(MainMenuLoop(), ScriptExhausted);
  EXPECT_NE(Row(25).find("\xB5" "Error Code "), std::string::npos);
  EXPECT_EQ(At(19, 42, 17), "EXIT from program");
  EXPECT_EQ(Program().menuRow, 13);
}

// An error that comes back on every drawing of the menu (here the sort index of a sorted log
// cannot be opened) is shown once; when the next pass fails the same way the loop gives up
// instead of drawing pass after pass without ever waiting for a key.
TEST_F(TrapTest, ErrorInEveryDrawingOfTheMenuEndsTheLoop) {
  ASSERT_TRUE(StartUp("MYLOG"));
  Log().sorted = true;
  std::filesystem::create_directory("MYLOG.IDX");
  platform::headless::ClearTones();
  try {
    MainMenuLoop();
    FAIL() << "the loop did not end with the error";
  } catch (const platform::ProgramError& e) {
    EXPECT_EQ(e.number, 75);   // path/file access error: a directory where the file should be
  }
  EXPECT_EQ(At(25, 3, 15), "\xB5" "Error Code 75\xC6");
  int messageTones = 0;
  for (const auto& tone : platform::headless::Tones()) messageTones += tone.hertz == 100;
  EXPECT_EQ(messageTones, 1) << "the message is shown once";
}

TEST_F(TrapTest, BeforeTheTrapIsArmedAnErrorEndsTheLoop) {
  std::filesystem::create_directory("LOGS");
  Write("LOGS/MYLOG.LOG", "");
  ASSERT_TRUE(StartUp("LOGS\\MYLOG"));
  Program().trapArmed = false;
  platform::FileCloseAll();
  std::filesystem::remove_all("LOGS");
  EXPECT_THROW(MainMenuLoop(), platform::ProgramError);
}

// Before the first logbook is loaded there is no menu to go back to: the program ends with a
// message (the headless platform reports it instead of ending the test run).
TEST_F(TrapTest, ErrorWhileLoadingTheFirstLogbookEndsWithAMessage) {
  std::filesystem::create_directory("MYLOG.NOT");   // the notepad file cannot be opened
  try {
    RunLogWbl("MYLOG");
    ADD_FAILURE() << "the program went on";
  } catch (const platform::headless::FatalExit& end) {
    EXPECT_EQ(std::string(end.what()).rfind("LOG-WBL: Error Code ", 0), 0u) << end.what();
  }
  EXPECT_FALSE(Program().trapArmed);
}

TEST(FatalMessageTest, NamesTheErrorAndItsDetail) {
  EXPECT_EQ(FatalMessage(53, "error 53"), "LOG-WBL: Error Code 53");
  EXPECT_EQ(FatalMessage(61, "MYLOG.LOG: no space left"),
            "LOG-WBL: Error Code 61 (MYLOG.LOG: no space left)");
  EXPECT_EQ(FatalMessage(7, ""), "LOG-WBL: Not Enough Memory!");
}

}  // namespace
