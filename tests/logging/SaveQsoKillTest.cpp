// SPDX-License-Identifier: MIT
// QSO saves and an edit save in a process killed at exact bytes of what they write: every QSO
// reported saved is on disk, the QSOs before it are untouched, and the logbook loads again.
#include <unistd.h>

#include "LoggingTestSupport.h"
#include "logging/SaveQso.h"
#include "openlogbook/OpenSteps.h"
#include "support/KillPoint.h"

namespace {

constexpr int kOld = 40;      // QSOs already in the log
constexpr int kSaves = 5;     // QSOs the killed process saves

class SaveQsoKillTest : public LoggingTest {
 protected:
  static std::vector<LogRecord> OldLog() {
    std::vector<LogRecord> records;
    for (int n = 1; n <= kOld; ++n) records.push_back(Qso("K" + std::to_string(n) + "OLD", "14.025", "CW", 33958 + n));
    return records;
  }

  static std::string NewCall(int n) { return "N" + std::to_string(n) + "NEW"; }

  // Saves the QSOs one by one, writing one byte to `report` after each save has returned.
  static void SaveQsos(int report) {
    Program().autoEntry = true;
    for (int n = 1; n <= kSaves; ++n) {
      LogRecord& entry = Log().buffers[kEntryBuffer];
      entry.callsign = FitField(NewCall(n), 12);
      entry.frequency = FitField("7.010", 9);
      entry.mode = FitField("CW", 4);
      SaveQso();
      if (write(report, "s", 1) != 1) _exit(4);
    }
  }
};

// The record of a save is synced to the disk by the time the screen shows it logged.
TEST_F(SaveQsoKillTest, ASavedQsoIsSyncedWhenItIsShownLogged) {
  WriteLog(OldLog());
  Program().autoEntry = true;
  LogRecord& entry = Log().buffers[kEntryBuffer];
  entry.callsign = FitField("N1NEW", 12);
  entry.frequency = FitField("7.010", 9);
  entry.mode = FitField("CW", 4);
  const int64_t syncs = platform::FileSyncCount(kLogChannel);
  SaveQso();
  EXPECT_EQ(platform::FileSyncCount(kLogChannel), syncs + 1);
  EXPECT_TRUE(Logging().logged);
  const std::vector<LogRecord> records = FileRecords("TEST.LOG");
  ASSERT_EQ(records.size(), static_cast<size_t>(kOld + 1));
  EXPECT_EQ(RightTrim(records[kOld].callsign), "N1NEW");
}

TEST_F(SaveQsoKillTest, KilledSavesKeepEveryQsoReportedSaved) {
  const std::string oldBytes = [] {
    std::string bytes;
    for (const LogRecord& rec : OldLog()) bytes += EncodeRecord(rec);
    return bytes;
  }();
  std::vector<uint64_t> limits;
  for (uint64_t at : KillPointsAcross(kSaves * kRecordLength, 16)) limits.push_back(oldBytes.size() + at);
  limits.push_back(kNoKillPoint);

  for (uint64_t limit : limits) {
    FreshStart();
    WriteLog(OldLog());
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const KillOutcome outcome = RunWithKillPoint(limit, [&] { SaveQsos(pipeEnds[1]); });
    close(pipeEnds[1]);
    char buffer[kSaves + 1];
    const auto saved = static_cast<int>(read(pipeEnds[0], buffer, sizeof buffer));
    close(pipeEnds[0]);
    EXPECT_EQ(outcome, limit == kNoKillPoint ? KillOutcome::Finished : KillOutcome::Killed) << limit;

    const std::string now = FileBytes("TEST.LOG");
    ASSERT_GE(now.size(), oldBytes.size() + static_cast<size_t>(saved) * kRecordLength)
        << "a QSO reported saved is missing after a kill at byte " << limit;
    EXPECT_EQ(now.substr(0, oldBytes.size()), oldBytes) << limit;
    // Nothing lands beyond the QSO being saved when the process died.
    EXPECT_LT(now.size(), oldBytes.size() + static_cast<size_t>(saved + 1) * kRecordLength) << limit;
    const std::vector<LogRecord> records = FileRecords("TEST.LOG");
    for (int n = 1; n <= saved; ++n)
      EXPECT_EQ(RightTrim(records[kOld + n - 1].callsign), NewCall(n)) << limit;

    // Killed between two saves, the logbook loads again with the QSOs saved.
    if (now.size() % kRecordLength == 0) {
      platform::FileCloseAll();
      Log() = LogStore();
      ASSERT_TRUE(LogFitsInMemory(static_cast<long long>(now.size()))) << limit;
      Log().lastLoadedName = "TEST";
      OpenLogFiles();
      RebuildIndex(false);
      EXPECT_EQ(Log().count, kOld + saved) << limit;
    }
  }
}

TEST_F(SaveQsoKillTest, KilledEditSaveLeavesTheOldRecordAndFinishedTheNewOne) {
  constexpr int kEdited = 17;
  const std::vector<LogRecord> records = OldLog();
  std::string oldBytes;
  for (const LogRecord& rec : records) oldBytes += EncodeRecord(rec);
  // Killed where the record's write begins, or anywhere before it; or not killed at all.
  const uint64_t recordStart = static_cast<uint64_t>(kEdited - 1) * kRecordLength;
  for (uint64_t limit : {uint64_t{0}, recordStart, kNoKillPoint}) {
    FreshStart();
    WriteLog(records);
    Logging().editMode = true;
    Logging().editEntry = kEdited;
    LogRecord changed = records[kEdited - 1];
    changed.name = FitField("EDITED", 10);
    Log().buffers[kEntryBuffer] = changed;
    Program().autoEntry = false;
    Logging().dateText = "12-20-92";
    Logging().timeOnText = "00:00";
    Logging().timeOffText = "00:00";
    const KillOutcome outcome = RunWithKillPoint(limit, [] { SaveQso(); });
    const std::string now = FileBytes("TEST.LOG");
    ASSERT_EQ(now.size(), oldBytes.size()) << limit;
    if (limit != kNoKillPoint) {
      EXPECT_EQ(outcome, KillOutcome::Killed) << limit;
      EXPECT_EQ(now, oldBytes) << limit;
      continue;
    }
    EXPECT_EQ(outcome, KillOutcome::Finished);
    const std::vector<LogRecord> after = FileRecords("TEST.LOG");
    EXPECT_EQ(RightTrim(after[kEdited - 1].name), "EDITED");
    EXPECT_EQ(RightTrim(after[kEdited - 1].callsign), "K17OLD");
    // Every other record is as it was.
    EXPECT_EQ(now.substr(0, recordStart), oldBytes.substr(0, recordStart));
    EXPECT_EQ(now.substr(recordStart + kRecordLength), oldBytes.substr(recordStart + kRecordLength));
  }
}

}  // namespace
