// SPDX-License-Identifier: MIT
// The compaction rewrites the whole logbook: killed at any moment, it leaves the old file or
// the new one, never a mix. A child process runs it and is killed at increasing delays.
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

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

  // Runs the compaction in a child, killed after `delayUs` (never when negative); returns
  // the time the child ran.
  static std::chrono::microseconds CompactInChild(int delayUs) {
    auto started = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
      CompactLog();
      _exit(0);
    }
    if (delayUs >= 0) {
      std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
      kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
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

  // A run left to finish gives the new logbook and tells how long a rewrite takes.
  LoadMarked(records);
  const auto full = CompactInChild(-1);
  platform::FileCloseAll();
  ASSERT_TRUE(FileBytes("TEST.LOG") == newBytes);
  TearDown();

  // Kills spread over that time: each leaves one of the two files, never a mix.
  constexpr int kKills = 24;
  for (int i = 0; i < kKills; ++i) {
    const int delay = static_cast<int>(full.count() * i / kKills);
    LoadMarked(records);
    CompactInChild(delay);
    platform::FileCloseAll();
    const std::string now = FileBytes("TEST.LOG");
    EXPECT_TRUE(now == oldBytes || now == newBytes)
        << "a mixed logbook of " << now.size() << " bytes after a kill at " << delay << " us";
    TearDown();
  }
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
