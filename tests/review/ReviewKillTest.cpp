// SPDX-License-Identifier: MIT
// The review's writers in a process killed at exact bytes of what they write: the backup and
// the sorted save leave each file old or new and the next open no temporary file; a note
// being written never reaches a QSO, and the next note takes its place.
#include <algorithm>

#include "ReviewTestSupport.h"
#include "openlogbook/OpenSteps.h"
#include "review/Backup.h"
#include "logging/Notepad.h"
#include "review/Sort.h"
#include "support/KillPoint.h"

namespace {

constexpr int kRecords = 3000;

class ReviewKillTest : public ReviewTest {
 protected:
  // Calls in descending order, so the sort by callsign reverses the log.
  static std::vector<LogRecord> Descending() {
    std::vector<LogRecord> records;
    for (int n = kRecords; n >= 1; --n) records.push_back(Qso("K" + std::to_string(10000 + n), n));
    return records;
  }

  // Opens the logbook again as a user would, then lists what a killed rewrite left.
  static std::vector<std::string> TemporariesAfterTheNextOpen() {
    platform::FileCloseAll();
    Log() = LogStore();
    Program().logbookName = "TEST";
    std::string message;
    EXPECT_EQ(TryOpenName(message), OpenResult::Loaded) << message;
    return RewriteTemporariesHere();
  }
};

TEST_F(ReviewKillTest, KilledBackupLeavesTheOldOrTheNewBackup) {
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
    const std::string backup = FileBytes("TEST.BAK");
    EXPECT_TRUE(backup == (limit == kNoKillPoint ? logBytes : oldBackup))
        << "a backup of " << backup.size() << " bytes after a kill at byte " << limit;
    EXPECT_EQ(FileBytes("TEST.LOG"), logBytes) << limit;
    EXPECT_TRUE(TemporariesAfterTheNextOpen().empty()) << limit;
  }
}

TEST_F(ReviewKillTest, KilledSortedSaveLeavesTheOldOrTheSortedLogbook) {
  const std::vector<LogRecord> records = Descending();
  const std::string oldBytes = Bytes(records);
  std::vector<LogRecord> reversed(records.rbegin(), records.rend());
  const std::string sortedBytes = Bytes(reversed);
  // The save writes the backup and then the logbook, each as large as the log.
  std::vector<uint64_t> limits = KillPointsAcross(oldBytes.size(), 16);
  limits.push_back(kNoKillPoint);
  for (uint64_t limit : limits) {
    SetUp();
    WriteLog(records);
    SortProgress quiet;
    SortEntries(1, "CALLSIGN", quiet);
    const KillOutcome outcome = RunWithKillPoint(limit, [] {
      SortProgress progress;
      if (!SaveSortedLog(progress)) throw 1;
    });
    EXPECT_EQ(outcome, limit == kNoKillPoint ? KillOutcome::Finished : KillOutcome::Killed) << limit;
    const std::string now = FileBytes("TEST.LOG");
    EXPECT_TRUE(now == (limit == kNoKillPoint ? sortedBytes : oldBytes))
        << "a logbook of " << now.size() << " bytes after a kill at byte " << limit;
    if (limit == kNoKillPoint) EXPECT_TRUE(FileBytes("TEST.BAK") == oldBytes);
    EXPECT_TRUE(TemporariesAfterTheNextOpen().empty()) << limit;
  }
}

TEST_F(ReviewKillTest, KilledNewNoteReachesNoQsoAndTheNextNoteTakesItsPlace) {
  auto records = Calls(5);
  records[1].notepad = 2;
  const std::string oldNotes = std::string(kNoteLength, ' ') + FitField("OLD NOTE", kNoteLength);
  std::vector<uint64_t> limits;
  for (uint64_t at : KillPointsAcross(kNoteLength, 8)) limits.push_back(oldNotes.size() + at);
  for (uint64_t limit : limits) {
    SetUp();
    TempDir::Write("TEST.NOT", oldNotes);
    WriteLog(records);
    const std::string logBytes = FileBytes("TEST.LOG");
    const KillOutcome outcome = RunWithKillPoint(limit, [] {
      platform::headless::PushWaitMs(300);
      platform::headless::PushText("LOST NOTE");
      platform::headless::PushWaitMs(300);
      platform::headless::PushExtended(platform::kScanF1);
      int32_t number = 0;
      NotepadWindow(true, number, 2);
      Log().buffers[kWorkBuffer].notepad = number;
      WriteRecord(kWorkBuffer, 5);
    });
    EXPECT_EQ(outcome, KillOutcome::Killed) << limit;
    EXPECT_EQ(FileBytes("TEST.NOT").substr(0, oldNotes.size()), oldNotes) << limit;
    EXPECT_EQ(FileBytes("TEST.LOG"), logBytes) << limit;

    // Loaded again, the next note is number 3, written whole over what the kill left.
    platform::FileCloseAll();
    Log() = LogStore();
    Log().lastLoadedName = "TEST";
    OpenLogFiles();
    RebuildIndex(false);
    platform::headless::PushWaitMs(300);
    platform::headless::PushText("NEXT NOTE");
    platform::headless::PushWaitMs(300);
    platform::headless::PushExtended(platform::kScanF1);
    int32_t number = 0;
    NotepadWindow(true, number, 2);
    EXPECT_EQ(number, 3) << limit;
    platform::FileCloseAll();
    EXPECT_EQ(FileBytes("TEST.NOT"), oldNotes + FitField("NEXT NOTE", kNoteLength)) << limit;
  }
}

}  // namespace
