// SPDX-License-Identifier: MIT
// The logbook file through the store: counting, free slots, appending, record lookup and
// the compaction that follows deletions.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "LogstoreTestSupport.h"
#include "logstore/Bands.h"
#include "openlogbook/OpenSteps.h"
#include "platform/Errors.h"
#include "support/FileSizeLimit.h"

namespace {

class LogStoreTest : public LogstoreDirTest {};

}  // namespace

TEST_F(LogStoreTest, EntryRecordStartsBlankWithPower100) {
  Log().buffers[kEntryBuffer] = Qso("W1AW", 9);
  Log().buffers[kEntryBuffer].reportSent = FitField("599", 10);
  ResetEntryRecord();
  std::string bytes = EncodeRecord(Log().buffers[kEntryBuffer]);
  std::string expected(166, ' ');
  expected.replace(80, 16, std::string(16, '\0'));
  expected.replace(109, 4, "100 ");
  expected.replace(162, 4, std::string(4, '\0'));
  EXPECT_EQ(bytes, expected);
}

TEST_F(LogStoreTest, LogFileNamePrefersTheLoadedName) {
  Program().logbookName = "logs/NEXT";
  EXPECT_EQ(LogFileName(".LOG"), "logs/NEXT.LOG");
  Log().lastLoadedName = "OLD";
  EXPECT_EQ(LogFileName(".NOT"), "OLD.NOT");
}

TEST_F(LogStoreTest, PartialTailIsNeitherCountedNorRead) {
  WriteLog("TEST.LOG", {Qso("K1A"), Qso("K1B")}, std::string(100, 'Z'));
  OpenLogFiles();
  RebuildIndex(false);
  EXPECT_EQ(Log().count, 2);
  ASSERT_EQ(Log().index.size(), 3u);
  EXPECT_EQ(Log().index[2].callsign, "K1B         ");
  EXPECT_TRUE(ReadRecord(2));
  EXPECT_FALSE(ReadRecord(3));                       // the 100-byte tail is no record
  EXPECT_EQ(Log().buffers[kWorkBuffer].callsign, std::string(12, ' '));
}

TEST_F(LogStoreTest, TrailingFreeSlotsAreNotCountedAndTheNextQsoTakesTheFirst) {
  LogRecord freeSlot = Qso("");
  WriteLog("TEST.LOG", {Qso("K1A"), Qso(""), Qso("K1C"), freeSlot, freeSlot});
  OpenLogFiles();
  RebuildIndex(false);
  EXPECT_EQ(Log().count, 3);                        // a blank callsign inside the log counts
  EXPECT_EQ(Log().index[Log().count].callsign, "K1C         ");

  Log().buffers[kEntryBuffer] = Qso("N0NEW");
  AppendQso('E', "CW  ");
  EXPECT_EQ(Log().count, 4);
  EXPECT_EQ(Log().index[4].callsign, "N0NEW       ");
  EXPECT_EQ(Log().index[4].band, 'E');
  EXPECT_EQ(Log().index[4].modeClass, "CW");
  EXPECT_EQ(Callsigns("TEST.LOG"),
            (std::vector<std::string>{"K1A", "", "K1C", "N0NEW", ""}));
}

TEST_F(LogStoreTest, RebuildIndexReadsTheWholeFileAcrossItsReads) {
  // 790 QSOs, numbered in their callsigns, every other one on 7 MHz phone: the file takes
  // more than two reads.
  std::vector<LogRecord> recs;
  for (int n = 1; n <= 790; ++n) {
    LogRecord rec = Qso("N" + std::to_string(n), n == 395 ? 9 : 0);
    if (n % 2 == 0) {
      rec.frequency = FitField("7.150", 9);
      rec.mode = FitField("LSB", 4);
    }
    recs.push_back(rec);
  }
  WriteLog("TEST.LOG", recs);
  OpenLogFiles();
  RebuildIndex(true);
  ASSERT_EQ(Log().count, 790);
  ASSERT_EQ(Log().index.size(), 791u);
  for (int n : {1, 394, 395, 396, 788, 789, 790}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Log().index[n].callsign, FitField("N" + std::to_string(n), 12));
    EXPECT_EQ(Log().index[n].band, n % 2 == 0 ? 'C' : 'E');   // 40 or 20 metres
    EXPECT_EQ(Log().index[n].modeClass, n % 2 == 0 ? "Ph" : "CW");
  }
  EXPECT_EQ(Log().highestNotepad, 9);
  EXPECT_EQ(Log().buffers[kWorkBuffer].callsign, FitField("N790", 12));
}

TEST_F(LogStoreTest, AppendReachesTheDiskAndReopensBothFiles) {
  WriteLog("TEST.LOG", {Qso("K1A")});
  OpenLogFiles();
  RebuildIndex(false);
  Log().buffers[kEntryBuffer] = Qso("G3XYZ", 4);
  AppendQso('Z', "??");
  EXPECT_TRUE(platform::FileIsOpen(kLogChannel));
  EXPECT_TRUE(platform::FileIsOpen(kNotepadChannel));
  // Read back through a separate handle: the QSO is in the file, not only in a buffer.
  std::string bytes = FileBytes("TEST.LOG");
  ASSERT_EQ(bytes.size(), 2u * 166);
  EXPECT_EQ(bytes.substr(166), EncodeRecord(Qso("G3XYZ", 4)));
  EXPECT_EQ(platform::FileLength(kLogChannel), 2 * 166);
  EXPECT_TRUE(std::filesystem::exists("TEST.NOT"));
}

TEST_F(LogStoreTest, AppendRefusesBeyondTheSixteenBitCount) {
  OpenLogFiles();
  Log().count = 32767;
  Log().index.resize(32768);
  EXPECT_THROW(AppendQso('A', "CW"), platform::ProgramError);
  EXPECT_EQ(Log().count, 32767);
  EXPECT_EQ(platform::FileLength(kLogChannel), 0);
}

// A file of 32,767 records is refused at load, so the QSO that would make one is refused
// with nothing written, and the logbook of 32,766 QSOs still loads.
TEST_F(LogStoreTest, AppendRefusesTheQsoThatWouldMakeTheLogbookUnloadable) {
  const std::string rec = EncodeRecord(Qso("W1AW"));
  std::string bytes;
  for (int i = 0; i < 32765; ++i) bytes += rec;
  TempDir::Write("TEST.LOG", bytes);
  OpenLogFiles();
  RebuildIndex(false);
  ASSERT_EQ(Log().count, 32765);
  Log().buffers[kEntryBuffer] = Qso("K32766");
  AppendQso('A', "CW");
  EXPECT_EQ(Log().count, 32766);
  Log().buffers[kEntryBuffer] = Qso("K32767");
  try {
    AppendQso('A', "CW");
    ADD_FAILURE() << "the QSO was taken";
  } catch (const platform::ProgramError& e) {
    EXPECT_EQ(e.number, platform::kErrLogFull);
  }
  EXPECT_EQ(Log().count, 32766);
  EXPECT_EQ(std::filesystem::file_size("TEST.LOG"), 32766u * 166);
  EXPECT_TRUE(LogFitsInMemory(32766 * 166));
}

// A count ahead of the file (a file cut short behind the program's back) would put the QSO
// behind a gap of zero bytes: it is refused and the file stays as it is.
TEST_F(LogStoreTest, AppendNeverWritesBehindAGap) {
  WriteLog("TEST.LOG", {Qso("K1A")});
  OpenLogFiles();
  RebuildIndex(false);
  Log().count = 3;
  Log().index.resize(4);
  Log().buffers[kEntryBuffer] = Qso("G3XYZ");
  EXPECT_THROW(AppendQso('E', "CW"), platform::ProgramError);
  EXPECT_EQ(Callsigns("TEST.LOG"), std::vector<std::string>{"K1A"});
}

// Past a file-size limit (a full disk for the test) 166 bytes do not fit: the file keeps
// its length, the count stays, and once there is room the QSO becomes the next record.
TEST_F(LogStoreTest, AppendRefusedPartWayLeavesTheFileAsItWas) {
  WriteLog("TEST.LOG", {Qso("K1A")});
  const std::string before = FileBytes("TEST.LOG");
  OpenLogFiles();
  RebuildIndex(false);
  Log().buffers[kEntryBuffer] = Qso("G3XYZ");
  {
    FileSizeLimit limit(166 + 112);
    EXPECT_THROW(AppendQso('E', "CW"), platform::ProgramError);
  }
  EXPECT_EQ(FileBytes("TEST.LOG"), before);
  EXPECT_EQ(Log().count, 1);
  AppendQso('E', "CW");
  EXPECT_EQ(Callsigns("TEST.LOG"), (std::vector<std::string>{"K1A", "G3XYZ"}));
}

TEST_F(LogStoreTest, RefusedAppendLeavesCountAndIndexAsTheyWere) {
  WriteLog("TEST.LOG", {Qso("K1A")});
  OpenLogFiles();
  RebuildIndex(false);
  CloseLogFiles();                       // the write now fails: no file on channel 1
  Log().buffers[kEntryBuffer] = Qso("G3XYZ");
  EXPECT_THROW(AppendQso('E', "CW"), platform::ProgramError);
  EXPECT_EQ(Log().count, 1);
  EXPECT_EQ(Log().index.size(), 2u);
  OpenLogFiles();
  AppendQso('E', "CW");
  EXPECT_EQ(Callsigns("TEST.LOG"), (std::vector<std::string>{"K1A", "G3XYZ"}));
}

TEST_F(LogStoreTest, HighestNotepadIsTheTrueHighestAndAtLeastOne) {
  struct Case { std::vector<int32_t> notes; int expected; };
  const Case cases[] = {
      {{0, 0}, 1},
      {{0, 3, 2}, 3},
      {{9, 0}, 9},              // higher than the count: still the one in use
      {{0, 0, 70000}, 70000},   // past the 16-bit range: the 4-byte field's value
      {{2, 0x7FFFFF00}, 2},     // far past the (missing) notepad file: damage, no note
  };
  for (const Case& c : cases) {
    std::vector<LogRecord> recs;
    for (int32_t n : c.notes) recs.push_back(Qso("K" + std::to_string(recs.size()), n));
    WriteLog("TEST.LOG", recs);
    OpenLogFiles();
    RebuildIndex(false);
    EXPECT_EQ(Log().highestNotepad, c.expected);
    CloseLogFiles();
  }
}

TEST_F(LogStoreTest, RebuildIndexClassifiesBandsOnlyInContestMode) {
  LogRecord phone = Qso("K1A");
  phone.frequency = FitField("7.150", 9);
  phone.mode = FitField("LSB", 4);
  WriteLog("TEST.LOG", {Qso("K1B"), phone});
  OpenLogFiles();
  Log().sorted = true;
  RebuildIndex(true);
  EXPECT_FALSE(Log().sorted);
  EXPECT_EQ(Log().index[2].band, 'C');              // 7.150 is on 40 metres
  EXPECT_EQ(Log().index[2].modeClass, "Ph");        // LSB is phone
  EXPECT_EQ(Log().index[1].modeClass, "CW");
  EXPECT_EQ(Log().buffers[kWorkBuffer].callsign, "K1A         ");   // the last record read
  RebuildIndex(false);
  EXPECT_EQ(Log().index[2].band, ' ');
  EXPECT_EQ(Log().index[2].modeClass, "  ");
}

TEST_F(LogStoreTest, RecordNumberGoesThroughTheSortIndexOnlyWithinIt) {
  Log().sortIndex = {3, 1, 2};
  struct Case { bool sorted; int entry; int32_t record; };
  const Case cases[] = {
      {false, 1, 1}, {false, 4, 4}, {true, 1, 3}, {true, 2, 1}, {true, 3, 2},
      {true, 4, 4},   // added after sorting: itself
      {true, 0, 0},
  };
  for (const Case& c : cases) {
    Log().sorted = c.sorted;
    EXPECT_EQ(RecordNumberFor(c.entry), c.record) << c.sorted << " " << c.entry;
  }
}

TEST_F(LogStoreTest, WriteAndReadRecordThroughTheWorkingBuffer) {
  OpenLogFiles();
  Log().buffers[kSpotBuffer] = Qso("JA1ZZZ", 3);
  WriteRecord(kSpotBuffer, 1);
  CopyBuffer(kSpotBuffer, kWorkBuffer);
  Log().buffers[kWorkBuffer].callsign = FitField("VK2AA", 12);
  WriteRecord(kWorkBuffer, 2);
  ASSERT_TRUE(ReadRecord(1));
  EXPECT_EQ(EncodeRecord(Log().buffers[kWorkBuffer]), EncodeRecord(Qso("JA1ZZZ", 3)));
  ASSERT_TRUE(ReadRecord(2));
  EXPECT_EQ(Log().buffers[kWorkBuffer].callsign, "VK2AA       ");
  EXPECT_EQ(Log().buffers[kWorkBuffer].notepad, 3);
}

namespace {

// Compaction cases: the QSOs written, which entries are marked deleted, the callsigns after.
struct CompactCase {
  const char* name;
  std::vector<std::string> calls;
  std::vector<int> deleted;
  std::vector<std::string> after;
  int count;
};

}  // namespace

TEST_F(LogStoreTest, CompactionDropsMarkedRecordsKeepsLengthAndBlanksTheTail) {
  const CompactCase cases[] = {
      {"two deletions", {"A1", "B2", "C3", "D4", "E5"}, {2, 4}, {"A1", "C3", "E5", "", ""}, 3},
      {"the first entry", {"A1", "B2", "C3"}, {1}, {"B2", "C3", ""}, 2},
      {"all entries", {"A1", "B2"}, {1, 2}, {"", ""}, 0},
      {"none", {"A1", "B2"}, {}, {"A1", "B2"}, 2},
  };
  for (const CompactCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<LogRecord> recs;
    for (size_t i = 0; i < c.calls.size(); ++i)
      recs.push_back(Qso(c.calls[i], static_cast<int32_t>(i + 2)));
    WriteLog("TEST.LOG", recs);
    std::string before = FileBytes("TEST.LOG");
    OpenLogFiles();
    RebuildIndex(false);
    for (int d : c.deleted) Log().index[d].editMark = '*';
    CompactLog();
    std::string bytes = FileBytes("TEST.LOG");
    EXPECT_EQ(bytes.size(), before.size());
    EXPECT_EQ(Callsigns("TEST.LOG"), c.after);
    EXPECT_EQ(Log().count, c.count);
    // Kept records move down whole; freed slots hold the last record read with a blank
    // callsign and notepad 0.
    size_t kept = 0;
    for (size_t i = 0; i < recs.size(); ++i) {
      if (std::find(c.deleted.begin(), c.deleted.end(), static_cast<int>(i + 1)) != c.deleted.end())
        continue;
      EXPECT_EQ(bytes.substr(kept * 166, 166), EncodeRecord(recs[i]));
      ++kept;
    }
    LogRecord tail = recs.back();
    tail.callsign = std::string(12, ' ');
    tail.notepad = 0;
    for (size_t i = kept; i < recs.size(); ++i)
      EXPECT_EQ(bytes.substr(i * 166, 166), EncodeRecord(tail));
    EXPECT_TRUE(platform::FileIsOpen(kLogChannel));
    CloseLogFiles();
  }
}

// The deleted records are never read: with the last entry among them, the freed slots are
// built from the last record kept.
TEST_F(LogStoreTest, CompactionFillsTheFreedSlotsFromTheLastRecordKept) {
  std::vector<LogRecord> recs = {Qso("A1", 2), Qso("B2", 3), Qso("C3", 4), Qso("D4", 5)};
  WriteLog("TEST.LOG", recs);
  OpenLogFiles();
  RebuildIndex(false);
  Log().index[2].editMark = '*';
  Log().index[4].editMark = '*';
  CompactLog();
  LogRecord slot = recs[2];              // C3, the last one kept
  slot.callsign = std::string(12, ' ');
  slot.notepad = 0;
  EXPECT_EQ(FileBytes("TEST.LOG"),
            EncodeRecord(recs[0]) + EncodeRecord(recs[2]) + EncodeRecord(slot) + EncodeRecord(slot));
}

TEST_F(LogStoreTest, CompactionThroughTheSortIndexDropsTheRightRecord) {
  WriteLog("TEST.LOG", {Qso("A1"), Qso("B2"), Qso("C3")});
  OpenLogFiles();
  RebuildIndex(false);
  Log().sorted = true;
  Log().sortIndex = {3, 2, 1};
  Log().index[1].editMark = '*';   // entry 1 in sorted order is record 3
  CompactLog();
  EXPECT_EQ(Callsigns("TEST.LOG"), (std::vector<std::string>{"A1", "B2", ""}));
  EXPECT_FALSE(Log().sorted);
}

TEST_F(LogStoreTest, CompactionKeepsFreeSlotsAndTailBeyondTheCount) {
  WriteLog("TEST.LOG", {Qso("A1"), Qso("B2"), Qso("")}, "xyz");
  std::string before = FileBytes("TEST.LOG");
  OpenLogFiles();
  RebuildIndex(false);
  Log().index[1].editMark = '*';
  CompactLog();
  std::string bytes = FileBytes("TEST.LOG");
  ASSERT_EQ(bytes.size(), before.size());
  EXPECT_EQ(bytes.substr(2 * 166), before.substr(2 * 166));
  EXPECT_EQ(Log().count, 1);
}

namespace {

// Runs a compaction in a child process whose file size limit lies below the logbook's size,
// so the rewrite dies (SIGXFSZ) or fails (EFBIG) part way. Returns the child's wait status.
int CompactInLimitedChild(bool ignoreSignal, rlim_t limit) {
  pid_t pid = fork();
  if (pid == 0) {
    if (ignoreSignal) signal(SIGXFSZ, SIG_IGN);
    rlimit lim{limit, limit};
    setrlimit(RLIMIT_FSIZE, &lim);
    try {
      CompactLog();
    } catch (const platform::ProgramError&) {
      _exit(3);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

}  // namespace

TEST_F(LogStoreTest, InterruptedCompactionLeavesTheOldFileWhole) {
  std::vector<LogRecord> recs;
  for (int i = 0; i < 200; ++i) recs.push_back(Qso("K" + std::to_string(i)));
  WriteLog("TEST.LOG", recs);
  const std::string before = FileBytes("TEST.LOG");
  OpenLogFiles();
  RebuildIndex(false);
  Log().index[1].editMark = '*';

  int killed = CompactInLimitedChild(false, 4096);
  EXPECT_TRUE(WIFSIGNALED(killed));
  EXPECT_EQ(FileBytes("TEST.LOG"), before);

  int failed = CompactInLimitedChild(true, 4096);
  ASSERT_TRUE(WIFEXITED(failed));
  EXPECT_EQ(WEXITSTATUS(failed), 3);          // the failure reached the caller as an error
  EXPECT_EQ(FileBytes("TEST.LOG"), before);

  // Here the index and count are untouched, and a real compaction still works.
  EXPECT_EQ(Log().count, 200);
  CompactLog();
  EXPECT_EQ(Log().count, 199);
  EXPECT_EQ(Callsigns("TEST.LOG").front(), "K1");
}
