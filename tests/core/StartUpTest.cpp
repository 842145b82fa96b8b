// SPDX-License-Identifier: MIT
// Start-up: what the command tail switches on, when the title screen shows, and the state the
// main menu starts from.
#include "core/CoreTestSupport.h"
#include "core/StartUp.h"
#include <filesystem>

namespace {

using platform::headless::ScriptExhausted;

class StartUpTest : public CoreTest {};

struct StartCase {
  const char* tail;
  bool title;
  bool monochrome;
  bool contest;
  const char* logbook;
};

const StartCase kStarts[] = {
    {"", true, false, false, ""},
    {"/M", true, true, false, ""},
    {"MYLOG", false, false, false, "MYLOG"},
    {"MYLOG/C", false, false, true, "MYLOG"},
    {"/C", false, false, true, "160CW"},   // the contest setup's logbook
    {"/C MYLOG", false, false, true, ""},  // a tail that begins with a switch names none
};

// Each start runs until the program first waits with the script used up: on the title
// screen, the logbook prompt or the main menu.
TEST_F(StartUpTest, TailDecidesTitleScreenModesAndLogbook) {
  for (const StartCase& c : kStarts) {
    SCOPED_TRACE(std::string("tail \"") + c.tail + "\"");
    platform::headless::Reset();
    Program() = ProgramState();
    Contest() = ContestSettings();
    if (c.contest) platform::headless::PushEsc();   // leaves the contest setup screen
    EXPECT_THROW(RunLogWbl(c.tail), ScriptExhausted);
    EXPECT_EQ(ToneSounded(1500, 1), c.title);
    EXPECT_EQ(At(19, 35, 13) == "Version 4.06\xD0", c.title);
    EXPECT_EQ(Program().monochrome, c.monochrome);
    EXPECT_EQ(Program().contestMode, c.contest);
    if (*c.logbook) EXPECT_EQ(Program().logbookName, c.logbook);
  }
}

// The files of the current directory with their sizes.
std::string DirectoryListing() {
  std::string listing;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    listing += entry.path().filename().string() + " " +
               std::to_string(entry.is_regular_file() ? entry.file_size() : 0) + "\n";
  return listing;
}

// An unknown switch is refused before anything is shown or opened.
TEST_F(StartUpTest, UnknownSwitchEndsTheProgramBeforeItStarts) {
  for (const char* tail : {"/X", "MYLOG /Q", "--NO-SUCH-OPTION"}) {
    SCOPED_TRACE(tail);
    platform::headless::Reset();
    Program() = ProgramState();
    const std::string before = DirectoryListing();
    EXPECT_EQ(RunLogWbl(tail), 2);
    EXPECT_EQ(At(1, 1, 80), std::string(80, ' '));
    EXPECT_FALSE(ToneSounded(1500, 1));
    EXPECT_EQ(Program().logbookName, "");
    EXPECT_EQ(DirectoryListing(), before);
  }
}

TEST_F(StartUpTest, TitleScreenWithoutRadio) {
  EXPECT_THROW(RunLogWbl(""), ScriptExhausted);
  EXPECT_EQ(At(25, 36, 13), " HIT ANY KEY ");
  EXPECT_EQ(At(15, 28, 1), "\xBA") << "the logo is drawn in full";
  EXPECT_EQ(At(18, 28, 29),
            "\xC8\xCD\xCD \xC8\xCD\xBC \xC8\xCD\xBC     \xC8\xCD\xCA\xCD\xBC \xC8\xCD\xBC \xC8\xCD\xCD");
  EXPECT_EQ(At(13, 16, 50), std::string(50, '\xDB'));
  EXPECT_EQ(At(25, 17, 37).find("Turn on your radio"), std::string::npos);
}

TEST_F(StartUpTest, TitleScreenAsksToTurnTheRadioOn) {
  Write("LOG-WBL.CFG", "Q9WBL,MYLOG\r\n0,1           ,1200\r\n 0 , 7 \r\nmm-dd-yy,0\r\n"
                       "37.7,-98.5\r\nRIG-WBL,DX-WBL %C,-1 \r\nN,8,1\r\n");
  EXPECT_THROW(RunLogWbl(""), ScriptExhausted);
  ASSERT_TRUE(Cfg().radioPresent);
  EXPECT_EQ(At(25, 17, 37), " Turn on your radio and interface and");
  EXPECT_EQ(At(25, 54, 13), " HIT ANY KEY ");
}

TEST_F(StartUpTest, KeyDuringTheAnimationFinishesItAndLeavesTheTitle) {
  constexpr int64_t kIdleLimit = 10000;
  platform::headless::SetIdleLimitMs(kIdleLimit);
  platform::headless::PushText("x");   // there at once, while the logo is being drawn
  EXPECT_THROW(RunLogWbl(""), ScriptExhausted);
  EXPECT_TRUE(ToneSounded(1500, 1));
  EXPECT_NE(Row(7).find("LOAD LOGBOOK ENTRIES FROM DISK"), std::string::npos)
      << "the key also answered the title's prompt";
  // The whole animation takes over a second of the virtual clock; cut short it takes none.
  EXPECT_LT(platform::headless::NowMs() - kIdleLimit, 1000);
}

TEST_F(StartUpTest, SetsTheStartValues) {
  Program().menuRow = 9;
  EXPECT_THROW(RunLogWbl("MYLOG"), ScriptExhausted);
  EXPECT_EQ(Program().menuCol, 3);
  EXPECT_EQ(Program().menuRow, 15);
  EXPECT_EQ(Program().qslLabelLine, FitField("TNX for QSO from: Q9WBL", 34));
  EXPECT_EQ(Program().homeDirectory, dir_.string() + "/");
  EXPECT_EQ(RightTrim(Log().buffers[kEntryBuffer].power), "100");
  EXPECT_GT(Program().lastQsoTime, 0);
  EXPECT_TRUE(Program().trapArmed);
}

}  // namespace
