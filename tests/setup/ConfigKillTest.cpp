// SPDX-License-Identifier: MIT
// LOG-WBL.CFG and CONTEST.ID written by a process killed at exact bytes of the new file: the
// file is the old one or the new one, and its next reading leaves no temporary file behind.
#include <gtest/gtest.h>

#include "setup/Config.h"
#include "setup/ContestFile.h"
#include "setup/ConfigFile.h"
#include "setupscreen/LoadConfig.h"
#include "support/KillPoint.h"
#include "support/TempDir.h"

namespace {

const std::string kOldBytes =
    "Q9WBL,SAMPLE\r\n"
    "0,0           ,1200\r\n"
    " 0 , 7 \r\n"
    "mm-dd-yy,0\r\n"
    "37.7,-98.5\r\n"
    "RIG-WBL,DX-WBL %C,-1 \r\n"
    "N,8,1\r\n";

// The same settings with a new callsign and logbook: only the first line changes.
const std::string kNewBytes = "DL1ABC,CONTEST\r\n" + kOldBytes.substr(kOldBytes.find('\n') + 1);

TEST(ConfigKillTest, KilledWriteLeavesTheOldOrTheNewFileAndTheNextStartNoTemporary) {
  std::vector<uint64_t> limits = KillPointsAcross(kNewBytes.size(), 12);
  limits.push_back(kNoKillPoint);
  for (uint64_t limit : limits) {
    TempDir dir("logwbl-cfgkill-");
    TempDir::Write(kConfigFileName, kOldBytes);
    Cfg() = Config{};
    ASSERT_TRUE(ReadConfigFile());
    const KillOutcome outcome = RunWithKillPoint(limit, [] {
      Cfg().callsign = "DL1ABC";
      Cfg().logbookName = "CONTEST";
      WriteConfigFile();
    });
    const std::string now = TempDir::Read(kConfigFileName);
    if (limit == kNoKillPoint) {
      EXPECT_EQ(outcome, KillOutcome::Finished);
      EXPECT_EQ(now, kNewBytes);
    } else {
      EXPECT_EQ(outcome, KillOutcome::Killed) << limit;
      EXPECT_EQ(now, kOldBytes) << "killed at byte " << limit;
    }
    // The next start reads the file and takes away what the killed write left.
    LoadConfig(true);
    EXPECT_EQ(Cfg().callsign, limit == kNoKillPoint ? "DL1ABC" : "Q9WBL");
    EXPECT_TRUE(RewriteTemporariesHere().empty()) << "after a kill at byte " << limit;
  }
  Cfg() = Config{};
}

TEST(ConfigKillTest, KilledContestFileWriteLeavesTheOldOrTheNewFile) {
  const std::string oldLine =
      "ARRL 160-Meter Contest,160CW, 50 , 2 , 0 ,-1 ,599-WPA,599, 0 ,SECTION\r\n";
  const std::string newLine = "CQ WW DX,CQWW, 40 ,-3 , 1 , 0 ,59 14,59, 57 ,\r\n";
  std::vector<uint64_t> limits = KillPointsAcross(newLine.size(), 10);
  limits.push_back(kNoKillPoint);
  for (uint64_t limit : limits) {
    TempDir dir("logwbl-contestkill-");
    TempDir::Write(kContestFileName, oldLine);
    const KillOutcome outcome = RunWithKillPoint(limit, [] {
      ContestSettings contest;
      contest.name = "CQ WW DX";
      contest.logbookName = "CQWW";
      contest.qsosPerPage = 40;
      contest.cwPoints = -3;
      contest.phonePoints = 1;
      contest.separateDupeSheets = false;
      contest.reportSent = "59 14";
      contest.reportRcvd = "59";
      contest.serialNumber = 57;
      contest.multiplierTitle = "";
      WriteContestFile(contest);
    });
    EXPECT_EQ(outcome, limit == kNoKillPoint ? KillOutcome::Finished : KillOutcome::Killed) << limit;
    EXPECT_EQ(TempDir::Read(kContestFileName), limit == kNoKillPoint ? newLine : oldLine) << limit;
    ContestSettings read;
    ASSERT_TRUE(ReadContestFile(read));
    EXPECT_EQ(read.name, limit == kNoKillPoint ? "CQ WW DX" : "ARRL 160-Meter Contest");
    EXPECT_TRUE(RewriteTemporariesHere().empty()) << "after a kill at byte " << limit;
  }
}

}  // namespace
