// SPDX-License-Identifier: MIT
// The compaction rewrites the whole logbook: killed at any byte of the rewrite, it leaves the
// old file; finished, the new one; never a mix. A child process runs it and is killed at
// exact points spread over the new file's bytes.
#include <algorithm>

#include "ReviewTestSupport.h"
#include "support/KillPoint.h"
#include "ReviewTestSupport.h"

namespace {

class CompactInterruptTest : public ReviewTest {
 protected:
  static constexpr int kRecords = 6000;

  // Bytes of the log after dropping the records marked in `dropped` (1-based), as the
  // compaction must write them: kept records in order, then free slots made of the last
  // record with a blank callsign and no notepad.
  static std::string Compacted(const std::vector<LogRecord>& records, const std::vector<int>& dropped) {
    std::string bytes;
    int kept = 0;
    for (int n = 1; n <= static_cast<int>(records.size()); ++n) {
      if (std::find(dropped.begin(), dropped.end(), n) != dropped.end()) continue;
      bytes += EncodeRecord(records[n - 1]);
      ++kept;
    }
    LogRecord slot = records.back();
    slot.callsign = std::string(12, ' ');
    slot.notepad = 0;
    for (int n = kept + 1; n <= static_cast<int>(records.size()); ++n) bytes += EncodeRecord(slot);
    return bytes;
  }

  void LoadMarked(const std::vector<LogRecord>& records) {
    SetUp();
    WriteLog(records);
    Log().index[2].editMark = '*';
    Log().index[kRecords / 2].editMark = '*';
  }
};

TEST_F(CompactInterruptTest, KilledRewriteLeavesTheOldOrTheNewLogbook) {
  std::vector<LogRecord> records;
  for (int n = 1; n <= kRecords; ++n) records.push_back(Qso("K" + std::to_string(n), n));
  const std::string oldBytes = Bytes(records);
  const std::string newBytes = Compacted(records, {2, kRecords / 2});

  // Killed at any byte of the temporary file, the logbook is the old one.
  constexpr int kKills = 24;
  for (uint64_t limit : KillPointsAcross(newBytes.size(), kKills)) {
    LoadMarked(records);
    EXPECT_EQ(RunWithKillPoint(limit, [] { CompactLog(); }), KillOutcome::Killed) << limit;
    platform::FileCloseAll();
    const std::string now = FileBytes("TEST.LOG");
    EXPECT_TRUE(now == oldBytes)
        << "a logbook of " << now.size() << " bytes after a kill at byte " << limit;
    TearDown();
  }

  // Left to finish, it is the new one.
  LoadMarked(records);
  ASSERT_EQ(RunWithKillPoint(kNoKillPoint, [] { CompactLog(); }), KillOutcome::Finished);
  platform::FileCloseAll();
  EXPECT_TRUE(FileBytes("TEST.LOG") == newBytes);
  TearDown();
}

TEST_F(CompactInterruptTest, CompactionWritesExactlyTheKeptRecordsAndFreeSlots) {
  auto records = Calls(7);
  records[6].notepad = 9;                 // the last record's note must not reach the free slots
  WriteLog(records);
  Log().index[1].editMark = '*';
  Log().index[5].editMark = '*';
  CompactLog();
  platform::FileCloseAll();
  EXPECT_EQ(FileBytes("TEST.LOG"), Compacted(records, {1, 5}));
}

}  // namespace
