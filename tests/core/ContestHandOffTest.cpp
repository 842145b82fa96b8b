// SPDX-License-Identifier: MIT
// The contest hand-off: the TEMP-WBL line and the run of dupe-wbl from the main menu items.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/ContestHandOff.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/Process.h"
#include "support/FreshStateTest.h"
#include "support/KillPoint.h"

namespace {

namespace hl = platform::headless;

class ContestHandOffTest : public FreshStateTest {
 protected:
  ContestHandOffTest() : FreshStateTest("handoff-") {}
};

TEST_F(ContestHandOffTest, LineQuotesTextsAndKeepsThePath) {
  EXPECT_EQ(HandOffLine("CONTEST1", 152, "Q9WBL", true), "\"CONTEST1\",152,\"Q9WBL\",-1\r\n");
  EXPECT_EQ(HandOffLine("C:\\LOGS\\TEST", 0, "Q9WBL", false),
            "\"C:\\LOGS\\TEST\",0,\"Q9WBL\",0\r\n");
  EXPECT_EQ(HandOffLine("A\"B", 1, "Q9\"X", true), "\"AB\",1,\"Q9X\",-1\r\n");
}

TEST_F(ContestHandOffTest, WritesTempWblAndRunsDupeWblBesideTheProgram) {
  Program().contestMode = true;
  WriteLog({LogRecord{}, LogRecord{}});
  Log().count = 2;
  Cfg().callsign = "Q9WBL";
  hl::PushText("x");   // HIT ANY KEY after the run
  ContestHandOff(false);
  EXPECT_EQ(TempDir::Read("TEMP-WBL"), "\"TEST\",2,\"Q9WBL\",0\r\n");
  ASSERT_EQ(hl::ShellCommands().size(), 1u);
  EXPECT_EQ(hl::ShellCommands()[0],
            platform::ShellQuote(platform::ExecutableDirectory() + "/dupe-wbl"));
}

// Killed at any byte of the new hand-off line, TEMP-WBL is the old one; the next hand-off
// writes the new one and takes away what the killed write left.
TEST_F(ContestHandOffTest, KilledHandOffLeavesTheOldFileAndTheNextOneNoTemporary) {
  const std::string oldLine = "\"OLD\",5,\"Q9WBL\",-1\r\n";
  const std::string newLine = "\"TEST\",2,\"Q9WBL\",0\r\n";
  for (uint64_t limit : KillPointsAcross(newLine.size(), 8)) {
    FreshStart();
    Program().contestMode = true;
    WriteLog({LogRecord{}, LogRecord{}});
    Log().count = 2;
    Cfg().callsign = "Q9WBL";
    TempDir::Write("TEMP-WBL", oldLine);
    EXPECT_EQ(RunWithKillPoint(limit, [] { ContestHandOff(false); }), KillOutcome::Killed) << limit;
    EXPECT_EQ(TempDir::Read("TEMP-WBL"), oldLine) << limit;
    hl::PushText("x");
    ContestHandOff(false);
    EXPECT_EQ(TempDir::Read("TEMP-WBL"), newLine) << limit;
    EXPECT_TRUE(RewriteTemporariesHere().empty()) << limit;
  }
}

// After the file selector moved to another directory the hand-off still names the loaded
// logbook, by the directory it came from.
TEST_F(ContestHandOffTest, AfterADirectoryChangeTheLogbookIsNamedByItsDirectory) {
  Program().contestMode = true;
  WriteLog({LogRecord{}});
  Log().count = 1;
  const std::string home = platform::CurrentDirectory();
  Log().loadedDirectory = home;   // as loading it here would have left it
  std::filesystem::create_directory("OTHER");
  ASSERT_EQ(chdir("OTHER"), 0);
  hl::PushText("x");
  ContestHandOff(true);
  EXPECT_EQ(TempDir::Read("TEMP-WBL"), "\"" + home + "/TEST\",1,\"Q9WBL\",-1\r\n");
  ASSERT_EQ(chdir(home.c_str()), 0);
}

}  // namespace
