// SPDX-License-Identifier: MIT
// The backup: a byte copy with the logbook's time stamp and mode bits, the copy's chunking,
// overwriting an older backup, a refused backup that leaves the logbook usable, and a backup
// killed part-way.
#include <chrono>
#include <filesystem>
#include <fstream>

#include "ReviewTestSupport.h"
#include "review/Backup.h"
#include "support/FileSizeLimit.h"

namespace {

namespace fs = std::filesystem;

class BackupTest : public ReviewTest {};

TEST_F(BackupTest, BackupIsAByteCopyWithTheStampAndModeBits) {
  WriteLog(Calls(166));
  platform::FileClose(kLogChannel);
  const auto stamp = fs::last_write_time("TEST.LOG") - std::chrono::hours(24 * 400);
  fs::last_write_time("TEST.LOG", stamp);
  fs::permissions("TEST.LOG", fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read);
  OpenLogFiles();

  EXPECT_FALSE(BackupLog(25, 34));
  EXPECT_EQ(fs::file_size("TEST.BAK"), 27556u);
  EXPECT_EQ(FileBytes("TEST.BAK"), FileBytes("TEST.LOG"));
  EXPECT_EQ(fs::last_write_time("TEST.BAK"), stamp);
  EXPECT_EQ(fs::status("TEST.BAK").permissions(), fs::status("TEST.LOG").permissions());
  EXPECT_EQ(platform::headless::Text(25, 34, 15), " Making backup ");
  // The logbook is open on its channel again.
  EXPECT_TRUE(ReadRecord(166));
  EXPECT_EQ(RightTrim(Log().buffers[kWorkBuffer].callsign), "K166AB");
}

TEST_F(BackupTest, SecondBackupOverwritesTheFirst) {
  std::ofstream("TEST.BAK", std::ios::binary) << std::string(100000, 'x');
  WriteLog(Calls(3));
  EXPECT_FALSE(BackupLog(11, 35));
  EXPECT_EQ(FileBytes("TEST.BAK"), FileBytes("TEST.LOG"));
  EXPECT_EQ(platform::headless::Text(11, 35, 15), " Making backup ");
}

TEST_F(BackupTest, RefusedBackupIsReportedAndTheLogbookStillReads) {
  WriteLog(Calls(3));
  fs::create_directory("TEST.BAK");       // the target cannot be created
  EXPECT_TRUE(BackupLog(25, 34));
  EXPECT_TRUE(ReadRecord(3));
  EXPECT_EQ(RightTrim(Log().buffers[kWorkBuffer].callsign), "K3AB");
}

// On a full disk (a file-size limit for the test) the new backup cannot be written whole:
// the failure is reported and shown, and the old backup stays as it was.
TEST_F(BackupTest, BackupThatDoesNotFitKeepsTheOldOne) {
  WriteLog(Calls(40));                    // 6,640 bytes
  TempDir::Write("TEST.BAK", std::string(1100, 'o'));
  {
    FileSizeLimit limit(4096);
    EXPECT_TRUE(BackupLog(25, 34));
  }
  EXPECT_EQ(FileBytes("TEST.BAK"), std::string(1100, 'o'));
  EXPECT_EQ(platform::headless::Text(25, 34, 15), " Backup FAILED ");
  EXPECT_EQ(fs::file_size("TEST.LOG"), 40u * 166);
  EXPECT_FALSE(ReadRecord(41));
  EXPECT_TRUE(ReadRecord(40));
}

// Where the next screen would wipe it, a failed backup stays shown until a key is hit.
TEST_F(BackupTest, AReportedFailureStaysUntilAKey) {
  WriteLog(Calls(3));
  fs::create_directory("TEST.BAK");
  EXPECT_THROW(BackupLogReported(25, 34), platform::headless::ScriptExhausted);   // waits
  EXPECT_EQ(platform::headless::Text(25, 34, 28), " Backup FAILED  HIT ANY KEY ");
  platform::headless::PushText("x");
  EXPECT_TRUE(BackupLogReported(25, 34));
  EXPECT_EQ(platform::headless::StepsLeft(), 0u);
  EXPECT_TRUE(ReadRecord(3));
  fs::remove("TEST.BAK");
  EXPECT_FALSE(BackupLogReported(25, 34));   // a good backup asks for nothing
}

// Killed at exact bytes of the copy (a child process under a file-size limit), the backup is
// the old one or the new one, never a part, and the next open leaves no temporary file.
TEST_F(BackupTest, KilledBackupLeavesTheOldOrTheNewBackup) {
  constexpr int kRecords = 3000;
  const std::string oldBackup(1000 * kRecordLength, 'b');
  const std::string logBytes = Bytes(Calls(kRecords));
  std::vector<uint64_t> limits = KillPointsAcross(logBytes.size(), 16);
  limits.push_back(kNoKillPoint);
  for (uint64_t limit : limits) {
    SetUp();
    WriteLog(Calls(kRecords));
    TempDir::Write("TEST.BAK", oldBackup);
    const KillOutcome outcome = RunWithKillPoint(limit, [] {
      if (BackupLog(25, 34)) throw 1;
    });
    EXPECT_EQ(outcome, limit == kNoKillPoint ? KillOutcome::Finished : KillOutcome::Killed) << limit;
    if (limit != kNoKillPoint) ExpectKilledInRewriteOf("TEST.BAK", limit);
    const std::string backup = FileBytes("TEST.BAK");
    EXPECT_TRUE(backup == (limit == kNoKillPoint ? logBytes : oldBackup))
        << "a backup of " << backup.size() << " bytes after a kill at byte " << limit;
    EXPECT_EQ(FileBytes("TEST.LOG"), logBytes) << limit;
    EXPECT_TRUE(TemporariesAfterTheNextOpen().empty()) << limit;
  }
}

TEST_F(BackupTest, CopyIsExactAcrossBufferBoundaries) {
  for (size_t size : {size_t{0}, size_t{1}, size_t{65519}, size_t{65520}, size_t{65521},
                      size_t{140000}}) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 65520) & 0xFF);
    std::ofstream("SOURCE.DAT", std::ios::binary) << bytes;
    EXPECT_FALSE(CopyFileFailed("SOURCE.DAT", "TARGET.DAT")) << size;
    EXPECT_EQ(FileBytes("TARGET.DAT"), bytes) << size;
  }
}

TEST_F(BackupTest, CopyFailsOnMissingOrEmptyNames) {
  EXPECT_TRUE(CopyFileFailed("", "TARGET.DAT"));
  EXPECT_TRUE(CopyFileFailed("SOURCE.DAT", ""));
  EXPECT_TRUE(CopyFileFailed("MISSING.DAT", "TARGET.DAT"));
  EXPECT_FALSE(fs::exists("TARGET.DAT"));
}

}  // namespace
