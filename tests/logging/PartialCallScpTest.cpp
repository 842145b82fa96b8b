// SPDX-License-Identifier: MIT
// The known calls of MASTER.SCP in the partial-call check: after the log's own, marked, in
// the rows the log leaves, never a logged call twice; without the list nothing changes.
#include <gtest/gtest.h>

#include "LoggingTestSupport.h"
#include "dxdata/MasterScp.h"
#include "logging/LoggingScreen.h"

namespace {

namespace hl = platform::headless;

const char kScpFile[] =
    "#\r\n# Release 2023.05.02.00\r\n#\r\n"
    "DL1XYZ\r\nK1XYZ\r\nw2xyz\r\nG4ABC\r\nJA1XYZ/P\r\n"
    "VE3XYZ\r\nOH2XYZ\r\nF5XYZ\r\nI2XYZ\r\nEA3XYZ\r\nSP9XYZ\r\nOK1XYZ\r\nHA5XYZ\r\nLZ1XYZ\r\nYO3XYZ\r\n";

class PartialCallScpTest : public LoggingTest {
 protected:
  void SetUp() override {
    LoggingTest::SetUp();
    ResetEntryRecord();
    Program().autoEntry = true;
    Program().contestMode = true;
  }
  void TearDown() override {
    MasterScp() = MasterScpState();
    MasterScp().tried = true;
    LoggingTest::TearDown();
  }
  // Types the pattern and asks for the possibles; the list is on the screen when the script
  // ends at the " HIT ANY KEY " prompt.
  static void Possibles(const std::string& pattern) {
    hl::PushText(pattern);
    hl::PushAlt('x');
    try {
      LoggingScreen();
    } catch (const hl::ScriptExhausted&) {
    }
  }
};

TEST_F(PartialCallScpTest, KnownCallsFollowTheLogsOwnMarked) {
  BuildMasterScp(kScpFile, MasterScp());
  WriteLog({Qso("K1XYZ", "14.0", "CW"), Qso("W9XYZ", "14.0", "CW")});
  Possibles("xyz");
  EXPECT_EQ(hl::Text(3, 36, 6), " K1XYZ");
  EXPECT_EQ(hl::Text(4, 36, 6), " W9XYZ");
  EXPECT_EQ(hl::Text(5, 36, 7), "\xFA" "DL1XYZ");
  EXPECT_EQ(hl::Text(6, 36, 6), "\xFA" "W2XYZ");     // K1XYZ is in the log: not twice
  EXPECT_EQ(hl::Text(7, 36, 9), "\xFA" "JA1XYZ/P");
  EXPECT_EQ(hl::Text(12, 36, 7), "\xFA" "EA3XYZ");
  EXPECT_EQ(hl::Text(16, 36, 7), "\xFA" "LZ1XYZ");   // 14 in all: YO3XYZ is left out
  EXPECT_EQ(hl::Text(17, 36, 13), " HIT ANY KEY ");
}

TEST_F(PartialCallScpTest, WithoutTheListOrWithOneCharacterOnlyTheLog) {
  WriteLog({Qso("K1XYZ", "14.0", "CW")});
  Possibles("xyz");
  EXPECT_EQ(hl::Text(3, 37, 5), "K1XYZ");
  EXPECT_EQ(hl::Text(4, 36, 12), std::string(12, ' '));

  FreshStart();
  ResetEntryRecord();
  Program().contestMode = true;
  BuildMasterScp(kScpFile, MasterScp());
  WriteLog({Qso("K1XYZ", "14.0", "CW")});
  Possibles("x");
  EXPECT_EQ(hl::Text(3, 37, 5), "K1XYZ");
  EXPECT_EQ(hl::Text(4, 36, 12), std::string(12, ' '));
}

TEST(MasterScpTest, CommentsCaseAndLimit) {
  MasterScpState scp;
  BuildMasterScp(kScpFile, scp);
  EXPECT_EQ(scp.count, 15);
  EXPECT_EQ(ScpMatches(scp, "XYZ", 3, {}), (std::vector<std::string>{"DL1XYZ", "K1XYZ", "W2XYZ"}));
  EXPECT_EQ(ScpMatches(scp, "XYZ", 2, {"DL1XYZ"}), (std::vector<std::string>{"K1XYZ", "W2XYZ"}));
  EXPECT_EQ(ScpMatches(scp, "/P", 5, {}), (std::vector<std::string>{"JA1XYZ/P"}));
  EXPECT_EQ(ScpMatches(scp, "RELEASE", 5, {}), std::vector<std::string>{});
  EXPECT_EQ(ScpMatches(scp, "", 5, {}), std::vector<std::string>{});
}

}  // namespace
