// SPDX-License-Identifier: MIT
// Importing into a logbook: duplicates skipped, records that cannot be QSOs refused with
// their place, a damaged file refused whole with the logbook untouched, free slots reused,
// notes appended after every existing note, contest fields.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/file.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "adif/AdifReader.h"
#include "adif/ImportAdif.h"
#include "logstore/DateTime.h"
#include "logstore/LogRecord.h"
#include "platform/Files.h"
#include "support/RecordBytes.h"
#include "support/TempDir.h"

namespace {

// Runs ImportAdif on literal ADI text against small logbooks and compares the resulting .LOG and
// .NOT files. Existing builds the records a logbook starts with, EncodeRecord turns them into
// 166-byte slots, and DecodeRecords reads the result back. Faults come at two levels: a bad record
// is counted in refused and gets a line in messages, while a bad file or logbook sets refusedWhole
// and error and leaves the data as they were. A note is 480 bytes, six lines of 80, and note n
// starts at byte (n - 1) * 480. Writer locks outlive single calls, so some tests release them at
// their end.
LogRecord Existing(const std::string& call, double start, const std::string& freq, int32_t note = 0) {
  LogRecord rec;
  SetFieldText(rec, kCallsign, call);
  rec.startTime = start;
  rec.endTime = start;
  SetFieldText(rec, kFrequency, freq);
  rec.notepad = note;
  return rec;
}

// gtest builds a new fixture for each test, so each one starts in its own temporary directory and
// can reuse names such as LOG.LOG.
class ImportAdifTest : public ::testing::Test {
 protected:
  TempDir dir_{"adif-import-"};
  // Times count in days, so a time of day is the fraction that TimeSerial adds to this.
  const double day_ = DateSerial(2024, 3, 1);
};

// The limit is inclusive and applies both ways: 12:02:00 and 11:58:00 are duplicates of 12:00:00,
// 12:02:01 is not. Bands are compared, not frequencies, so 14.200 matches 14.025 and a bare BAND
// of 20m matches too. The last record shows that QSOs taken earlier from the same file count as
// well as those already in the logbook.
TEST_F(ImportAdifTest, DuplicatesAreSameCallSameBandWithinTwoMinutes) {
  TempDir::Write("LOG.LOG", EncodeRecord(Existing("W1AW", day_ + TimeSerial(12, 0, 0), "14.025")));
  const std::string adi =
      "<EOH>"
      "<CALL:4>W1AW<QSO_DATE:8>20240301<TIME_ON:6>120200<FREQ:6>14.200<EOR>"    // 2 min, 20 m: dupe
      "<CALL:4>w1aw<QSO_DATE:8>20240301<TIME_ON:6>115800<BAND:3>20m<EOR>"       // band only: dupe
      "<CALL:4>W1AW<QSO_DATE:8>20240301<TIME_ON:6>120201<FREQ:6>14.200<EOR>"    // 2 min 1 s: new
      "<CALL:4>W1AW<QSO_DATE:8>20240301<TIME_ON:4>1200<FREQ:5>7.025<EOR>"       // 40 m: new
      "<CALL:4>W1AX<QSO_DATE:8>20240301<TIME_ON:4>1200<FREQ:6>14.025<EOR>"      // other call: new
      "<CALL:4>W1AX<QSO_DATE:8>20240301<TIME_ON:4>1201<FREQ:6>14.030<EOR>";     // dupe of the last
  const AdifImport result = ImportAdif(adi, "LOG", false);
  ASSERT_FALSE(result.refusedWhole) << result.error;
  EXPECT_EQ(result.imported, 3);
  EXPECT_EQ(result.duplicates, 3);
  EXPECT_EQ(result.refused, 0);
  const std::vector<LogRecord> log = DecodeRecords(TempDir::Read("LOG.LOG"));
  // The old record plus the three new ones, appended in file order.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[1].callsign, "W1AW        ");
  EXPECT_EQ(log[1].frequency, "14.200   ");
  EXPECT_EQ(log[2].frequency, "7.025    ");
  EXPECT_EQ(log[3].callsign, "W1AX        ");
}

TEST_F(ImportAdifTest, RecordsThatCannotBeQsosAreRefusedWithTheirPlace) {
  const std::string adi =
      "header\n<EOH>\n"
      "<CALL:4>K1AA<QSO_DATE:8>20240301<TIME_ON:4>0900<EOR>\n"
      "<QSO_DATE:8>20240301<TIME_ON:4>0900<EOR>\n"
      "<CALL:4>K1AB<TIME_ON:4>0900<EOR>\n"
      "<CALL:4>K1AC<QSO_DATE:8>20240301<EOR>\n"
      "<CALL:4>K1AD<QSO_DATE:8>20240230<TIME_ON:4>0900<EOR>\n"
      "<CALL:4>K1AE<QSO_DATE:8>20240301<TIME_ON:4>2560<EOR>\n"
      "<CALL:1> <QSO_DATE:8>20240301<TIME_ON:4>0900<EOR>\n";
  const AdifImport result = ImportAdif(adi, "NEWLOG", false);
  ASSERT_FALSE(result.refusedWhole) << result.error;
  EXPECT_EQ(result.imported, 1);
  EXPECT_EQ(result.refused, 6);
  const std::vector<std::string> expected = {
      "record 2 (line 4): no CALL",
      "record 3 (line 5): no QSO_DATE",
      "record 4 (line 6): no TIME_ON",
      "record 5 (line 7): QSO_DATE 20240230 is no date",
      "record 6 (line 8): TIME_ON 2560 is no time",
      "record 7 (line 9): no CALL",
  };
  // Comparing the whole vector also checks the order of the messages and that the good record left
  // none.
  EXPECT_EQ(result.messages, expected);
  EXPECT_EQ(DecodeRecords(TempDir::Read("NEWLOG.LOG")).size(), 1u);
}

TEST_F(ImportAdifTest, ALogbookThatARunningProgramHoldsIsLeftAlone) {
  const std::string log = EncodeRecord(Existing("W1AW", day_, "14.025"));
  TempDir::Write("LOG.LOG", log);
  const char* adi = "<CALL:4>K1AA<QSO_DATE:8>20240301<TIME_ON:4>0900<FREQ:5>7.025<EOR>";
  // An flock belongs to the open file, not to the process, so this second descriptor blocks the
  // import even within one process. That is why the message names our own process id. Read-only
  // access is enough to take an exclusive flock.
  const int holder = open("LOG.LOG", O_RDONLY);   // the running program's writer lock
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
  const AdifImport refused = ImportAdif(adi, "LOG", false);
  EXPECT_TRUE(refused.refusedWhole);
  EXPECT_EQ(refused.error, "LOG.LOG is in use by process " + std::to_string(getpid()) + ": end that program first");
  EXPECT_EQ(TempDir::Read("LOG.LOG"), log);
  // Closing the only descriptor of that open file drops its lock, so the same import now goes
  // through.
  close(holder);   // the program has ended

  const AdifImport done = ImportAdif(adi, "LOG", false);
  ASSERT_FALSE(done.refusedWhole) << done.error;
  EXPECT_EQ(done.imported, 1);
  EXPECT_EQ(DecodeRecords(TempDir::Read("LOG.LOG")).size(), 2u);
  // The tests share one process, so any writer lock still held is released before the next one
  // runs.
  platform::UnlockWriting();
}

// The first two texts begin with a complete QSO and its note, then break off inside a value or
// before <EOR>. Neither that QSO nor its note may arrive, so the text has to be read to its end
// before anything is written.
TEST_F(ImportAdifTest, ADamagedFileLeavesTheLogbookAndNotepadAsTheyWere) {
  const std::string log = EncodeRecord(Existing("W1AW", day_, "14.025", 2));
  const std::string notes = std::string(960, 'n');
  TempDir::Write("LOG.LOG", log);
  TempDir::Write("LOG.NOT", notes);
  const std::string damaged[] = {
      "<EOH><CALL:4>K1AA<QSO_DATE:8>20240301<TIME_ON:4>0900<NOTES:3>abc<EOR><CALL:4>K1AB<QSO_DATE:8>2024",
      "<EOH><CALL:4>K1AA<QSO_DATE:8>20240301<TIME_ON:4>0900<NOTES:3>abc<EOR><CALL:4>K1AB",
      "just some text",
      "",
  };
  for (const std::string& text : damaged) {
    const AdifImport result = ImportAdif(text, "LOG", false);
    EXPECT_TRUE(result.refusedWhole) << text;
    EXPECT_EQ(result.imported, 0) << text;
    EXPECT_EQ(TempDir::Read("LOG.LOG"), log) << text;
    EXPECT_EQ(TempDir::Read("LOG.NOT"), notes) << text;
  }
  // Nor is a missing logbook created.
  EXPECT_TRUE(ImportAdif(damaged[0], "OTHER", false).refusedWhole);
  EXPECT_TRUE(TempDir::Read("OTHER.LOG").empty());
  // Read gives an empty string for a missing file as well, so only opening it shows that no empty
  // logbook was made.
  EXPECT_FALSE(std::ifstream("OTHER.LOG").good());
}

// 166 + 2 = 168 bytes. A record appended here would start two bytes off the 166-byte grid, and
// every reader that counts slots would decode it shifted.
TEST_F(ImportAdifTest, ALogbookOfBrokenLengthIsNotTouched) {
  const std::string log = EncodeRecord(Existing("W1AW", day_, "14.025")) + "xx";
  TempDir::Write("LOG.LOG", log);
  const AdifImport result =
      ImportAdif("<CALL:4>K1AA<QSO_DATE:8>20240301<TIME_ON:4>0900<EOR>", "LOG", false);
  EXPECT_TRUE(result.refusedWhole);
  EXPECT_EQ(result.error, "LOG.LOG is damaged: its length is no multiple of 166 bytes");
  EXPECT_EQ(TempDir::Read("LOG.LOG"), log);
}

TEST_F(ImportAdifTest, NewQsosTakeTheFreeSlotsAndNewNotesFollowEveryOldNote) {
  // One QSO with note 2, then two free slots; the notepad file holds four records (an old
  // note of a deleted QSO among them).
  std::string log = EncodeRecord(Existing("W1AW", day_, "14.025", 2));
  // A slot with a blank callsign is free. The new QSO goes into the first of them and the other
  // stays blank.
  log += EncodeRecord(Existing("", 0, "")) + EncodeRecord(Existing("", 0, ""));
  TempDir::Write("LOG.LOG", log);
  const std::string notes = std::string(4 * 480, 'o');
  TempDir::Write("LOG.NOT", notes);
  const AdifImport result = ImportAdif(
      "<CALL:4>K1AA<QSO_DATE:8>20240301<TIME_ON:4>0900<NOTES:11>line 1\r\nok2<EOR>", "LOG", false);
  ASSERT_FALSE(result.refusedWhole) << result.error;
  const std::vector<LogRecord> records = DecodeRecords(TempDir::Read("LOG.LOG"));
  ASSERT_EQ(records.size(), 3u);   // the file keeps its length
  EXPECT_EQ(records[1].callsign, "K1AA        ");
  // Four records are in the notepad file, so the new note is number 5. Notes 1, 3 and 4 are not
  // reused although no QSO refers to them.
  EXPECT_EQ(records[1].notepad, 5);
  EXPECT_EQ(records[2].callsign, std::string(12, ' '));
  const std::string grown = TempDir::Read("LOG.NOT");
  ASSERT_EQ(grown.size(), 5u * 480);
  EXPECT_EQ(grown.substr(0, 4 * 480), notes);
  // The line end itself is not stored: each line is padded to 80 bytes, so "ok2" starts at byte 80
  // of the note.
  EXPECT_EQ(grown.substr(4 * 480, 160), FitField("line 1", 80) + FitField("ok2", 80));
}

TEST_F(ImportAdifTest, NotesStepOverNumbersThatDamagedRecordsHoldPastTheEnd) {
  // The notepad file holds two records; QSOs refer to record 3 (past the end) and to the
  // largest number the field holds. The new notes go on 4 and 5, record 3 stays blank.
  std::string log = EncodeRecord(Existing("W1AW", day_, "14.025", 3));
  // The largest 32-bit value. Numbering after it would overflow, and reaching it would take a file
  // of about a terabyte, so it cannot simply count as the highest note in use.
  log += EncodeRecord(Existing("W2AW", day_, "7.025", 2147483647));
  TempDir::Write("LOG.LOG", log);
  const std::string notes = std::string(2 * 480, 'o');
  TempDir::Write("LOG.NOT", notes);
  const AdifImport result = ImportAdif(
      "<CALL:4>K1AA<QSO_DATE:8>20240301<TIME_ON:4>0900<NOTES:3>one<EOR>"
      "<CALL:4>K1AB<QSO_DATE:8>20240301<TIME_ON:4>0900<NOTES:3>two<EOR>", "LOG", false);
  ASSERT_FALSE(result.refusedWhole) << result.error;
  EXPECT_EQ(result.imported, 2);
  const std::vector<LogRecord> records = DecodeRecords(TempDir::Read("LOG.LOG"));
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].notepad, 3);
  EXPECT_EQ(records[1].notepad, 2147483647);
  EXPECT_EQ(records[2].notepad, 4);
  EXPECT_EQ(records[3].notepad, 5);
  // Old notes, blank record 3, then 4 and 5: 2400 bytes in all. Had "one" been put on record 3,
  // W1AW would suddenly show a note that belongs to K1AA.
  EXPECT_EQ(TempDir::Read("LOG.NOT"), notes + std::string(480, ' ') + FitField("one", 480) + FitField("two", 480));
}

TEST_F(ImportAdifTest, ANotepadFileGrownFarOutIsRefusedNotCopied) {
  const std::string log = EncodeRecord(Existing("W1AW", day_, "14.025", 2));
  TempDir::Write("LOG.LOG", log);
  TempDir::Write("LOG.NOT", std::string(960, 'o'));
  // Growing the file this way leaves a hole that takes almost no disk space where the file system
  // supports it, yet the size reads as 64 GiB.
  std::filesystem::resize_file("LOG.NOT", 64ull << 30);   // sparse: 64 GiB
  const AdifImport result = ImportAdif(
      "<CALL:4>K1AA<QSO_DATE:8>20240301<TIME_ON:4>0900<NOTES:3>one<EOR>", "LOG", false);
  EXPECT_TRUE(result.refusedWhole);
  EXPECT_EQ(result.error, "LOG.NOT is too large to be rewritten");
  EXPECT_EQ(TempDir::Read("LOG.LOG"), log);
  // Only the size is compared, since reading the file back would need 64 GiB of memory.
  EXPECT_EQ(std::filesystem::file_size("LOG.NOT"), 64ull << 30);
}

// One record exercises most conversions. SUBMODE wins over MODE, a bare band becomes a frequency,
// "100.0" is stored as "100", and the two QSL fields merge into one status. Callsign and state
// turn to upper case, while name and city keep theirs. Text longer than its field is cut on the
// right.
TEST_F(ImportAdifTest, FieldsAreMappedBackAndCutToTheirWidths) {
  const std::string adi =
      "<EOH><CALL:12>dl1abc/p/mmx<QSO_DATE:8>20240301<TIME_ON:6>235900<TIME_OFF:4>0004"
      "<BAND:3>40M<MODE:3>SSB<SUBMODE:3>LSB<NAME:20>Hans-Joachim Mueller<QTH:8>Muenchen"
      "<STATE:2>by<COUNTRY:15>Fed. Rep. of Germany<TX_PWR:5>100.0<QSL_SENT:1>Y<QSL_RCVD:1>V"
      "<COMMENT:44>a comment that is longer than the info field<APP_LOGWBL_CUSTOM:5>DOK-C"
      "<NOTES:100>" + std::string(100, 'x') + "<EOR>";
  const AdifImport result = ImportAdif(adi, "LOG", false);
  ASSERT_FALSE(result.refusedWhole) << result.error;
  EXPECT_EQ(result.imported, 1) << (result.messages.empty() ? "" : result.messages[0]);
  const std::vector<LogRecord> records = DecodeRecords(TempDir::Read("LOG.LOG"));
  ASSERT_EQ(records.size(), 1u);
  const LogRecord& r = records[0];
  EXPECT_EQ(r.callsign, "DL1ABC/P/MMX");
  EXPECT_EQ(r.name, "Hans-Joach");
  EXPECT_EQ(r.city, "Muenchen       ");
  EXPECT_EQ(r.state, "BY ");
  // Fifteen bytes end after "Ge". The "rmany" that follows belongs to no field and is skipped, and
  // the rest of the 20-byte field is blank.
  EXPECT_EQ(r.country, "Fed. Rep. of Ge     ");   // the length says 15
  EXPECT_EQ(r.frequency, "7.0      ");
  EXPECT_EQ(r.mode, "LSB ");
  EXPECT_EQ(r.power, "100 ");
  EXPECT_EQ(r.qslStatus, "X");
  EXPECT_EQ(r.info, "a comment that is longer than the in");
  EXPECT_EQ(r.custom, "DOK-C       ");
  EXPECT_DOUBLE_EQ(r.startTime, DateSerial(2024, 3, 1) + TimeSerial(23, 59, 0));
  // TIME_OFF comes without a date and is earlier than TIME_ON, so the end falls on the next day.
  EXPECT_DOUBLE_EQ(r.endTime, DateSerial(2024, 3, 2) + TimeSerial(0, 4, 0));   // after midnight
  EXPECT_EQ(r.notepad, 2);   // the first note of a logbook is record 2
  EXPECT_EQ(TempDir::Read("LOG.NOT"), std::string(480, ' ') + std::string(100, 'x') + std::string(380, ' '));
}

// With the contest flag set, the same record fields hold other data: STX goes into name, the
// multiplier into city and the exchange strings into the reports. NAME is therefore dropped, as
// "Tim" would overwrite the serial. The time 0000 is a valid midnight, not a missing value.
TEST_F(ImportAdifTest, AContestLogTakesSerialExchangeAndMultiplier) {
  const AdifImport result = ImportAdif(
      "<CALL:4>K3LR<QSO_DATE:8>20240301<TIME_ON:4>0000<FREQ:5>1.830<MODE:2>CW<STX:1>7"
      "<STX_STRING:7>599-WPA<SRX_STRING:3>599<APP_LOGWBL_MULT:3>WPA<NAME:3>Tim<EOR>",
      "CONTEST", true);
  ASSERT_FALSE(result.refusedWhole) << result.error;
  const std::vector<LogRecord> records = DecodeRecords(TempDir::Read("CONTEST.LOG"));
  ASSERT_EQ(records.size(), 1u);
  // The serial 7 is padded with zeros to three digits.
  EXPECT_EQ(records[0].name, "007       ");
  EXPECT_EQ(records[0].reportSent, "599-WPA   ");
  EXPECT_EQ(records[0].reportRcvd, "599       ");
  EXPECT_EQ(records[0].city, "WPA            ");
}

// Callsigns from outside are callsigns: letters, digits and "/", upper case, 12 at most.
// Anything else refuses its record with the reason; nothing of it reaches the logbook.
TEST_F(ImportAdifTest, ACallThatIsNoCallsignRefusesItsRecord) {
  // Exactly one of stored and why is set in each case, and stored decides which branch of the loop
  // checks it.
  struct Case {
    std::string call;
    const char* stored;   // the callsign kept, or nullptr when the record is refused
    const char* why;
  };
  // The first bad byte is the one named, in quotes if it is printable and as two hex digits
  // otherwise, blanks included. Characters are checked before the length: "W1AW;touch P2" has 13
  // of them but is refused for its ";". Blanks around a call are trimmed first, so only those
  // inside it count as a fault.
  const Case cases[] = {
      {"$(:>X.LOG)", nullptr, "CALL holds \"$\""},
      {"W1AW;touch P2", nullptr, "CALL holds \";\""},
      {"`id`", nullptr, "CALL holds \"`\""},
      {"K1A|sh", nullptr, "CALL holds \"|\""},
      {"W1 AW", nullptr, "CALL holds byte 20h"},
      {"W1\x1b[2J", nullptr, "CALL holds byte 1Bh"},
      {"K1\x07", nullptr, "CALL holds byte 07h"},
      {"K1\xC3\xA9", nullptr, "CALL holds byte C3h"},   // UTF-8 e acute
      {"DL1ABC/P/MMXX", nullptr, "CALL is longer than 12 characters"},
      {"w1aw/p", "W1AW/P      ", nullptr},
      {"  vk9xyz  ", "VK9XYZ      ", nullptr},
      {"DL1ABC/P/MMX", "DL1ABC/P/MMX", nullptr},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets its own logbook, C1, C2 and so on, so a file left by one case cannot affect
    // the check that another made none.
    const std::string log = "C" + std::to_string(++n);
    const std::string adi = "<EOH>\n<CALL:" + std::to_string(c.call.size()) + ">" + c.call +
                            "<QSO_DATE:8>20240301<TIME_ON:4>0900<EOR>\n";
    const AdifImport result = ImportAdif(adi, log, false);
    ASSERT_FALSE(result.refusedWhole) << result.error;
    const std::vector<LogRecord> records = DecodeRecords(TempDir::Read(log + ".LOG"));
    if (c.stored == nullptr) {
      EXPECT_EQ(result.refused, 1) << c.call;
      ASSERT_EQ(result.messages.size(), 1u) << c.call;
      EXPECT_EQ(result.messages[0], std::string("record 1 (line 2): ") + c.why);
      EXPECT_TRUE(records.empty()) << c.call;
      EXPECT_FALSE(TempDir::Exists(log + ".LOG")) << c.call;   // no empty logbook is left
    } else {
      EXPECT_EQ(result.imported, 1) << c.call;
      ASSERT_EQ(records.size(), 1u) << c.call;
      EXPECT_EQ(records[0].callsign, c.stored);
    }
  }
  // The first call holds a shell redirection to X.LOG; the file would exist if that text had ever
  // been run as a command.
  EXPECT_FALSE(TempDir::Exists("X.LOG"));
}

// COMMENT is one byte over the limit and costs only its own record; NOTES in the next record is
// exactly at the limit and passes. The message spells the limit out, so changing kMostFieldBytes
// means changing that text too.
TEST_F(ImportAdifTest, AFieldOverTheLimitRefusesItsRecordWithItsPlace) {
  const std::string big(kMostFieldBytes + 1, '\n');
  const std::string adi = "<EOH>\n<CALL:4>K1AA<QSO_DATE:8>20240301<TIME_ON:4>0900<EOR>\n"
                          "<CALL:4>K1AB<QSO_DATE:8>20240301<TIME_ON:4>0900<COMMENT:" +
                          std::to_string(big.size()) + ">" + big + "<EOR>\n"
                          "<CALL:4>K1AC<QSO_DATE:8>20240301<TIME_ON:4>0901<NOTES:" +
                          std::to_string(kMostFieldBytes) + ">" + std::string(kMostFieldBytes, '\n') +
                          "<EOR>\n";
  const AdifImport result = ImportAdif(adi, "LOG", false);
  ASSERT_FALSE(result.refusedWhole) << result.error;
  EXPECT_EQ(result.imported, 2);
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(result.messages[0], "record 2 (line 3): COMMENT is longer than 1048576 bytes");
  const std::vector<LogRecord> records = DecodeRecords(TempDir::Read("LOG.LOG"));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].callsign, "K1AC        ");
  EXPECT_EQ(records[1].notepad, 0);   // a note of nothing but line ends is no note
}

TEST_F(ImportAdifTest, ANoteKeepsItsFirstSixLinesOfAnyNumber) {
  std::string notes;
  for (int i = 1; i <= 50000; ++i) notes += "line " + std::to_string(i) + "\r\n";
  const std::string adi = "<CALL:4>K1AA<QSO_DATE:8>20240301<TIME_ON:4>0900<NOTES:" +
                          std::to_string(notes.size()) + ">" + notes + "<EOR>";
  const AdifImport result = ImportAdif(adi, "LOG", false);
  ASSERT_EQ(result.imported, 1) << result.error;
  std::string expected(480, ' ');
  // Replaces 6 characters by 6, so expected stays 480 bytes long with every line at its multiple
  // of 80.
  for (int i = 0; i < 6; ++i) expected.replace(i * 80, 6, "line " + std::to_string(i + 1));
  EXPECT_EQ(TempDir::Read("LOG.NOT").substr(480), expected);
}

TEST_F(ImportAdifTest, AReadOnlyLogbookIsRefusedAndLeftByteForByte) {
  // Permission bits do not stop root, so the write would succeed and the test would fail for no
  // fault of the import.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only files";
  const std::string log = EncodeRecord(Existing("W1AW", day_, "14.025"));
  TempDir::Write("RO.LOG", log);
  chmod("RO.LOG", 0444);
  const AdifImport result =
      ImportAdif("<CALL:4>K1AA<QSO_DATE:8>20240301<TIME_ON:4>0900<EOR>", "RO", false);
  EXPECT_TRUE(result.refusedWhole);
  EXPECT_EQ(result.error, "RO.LOG is READ-ONLY: saving refused");
  EXPECT_EQ(TempDir::Read("RO.LOG"), log);
  platform::UnlockWriting();
}

// A new logbook is made already locked: a second import that finds it is refused with the
// first one's process id and never writes it.
TEST_F(ImportAdifTest, ANewLogbookIsLockedFromTheMomentItExists) {
  bool created = false;
  // Zero means the lock is held. It stays with this process until UnlockWriting, so the child
  // below meets a held lock on an empty logbook.
  ASSERT_EQ(platform::CreateOrLockForWriting("NEW.LOG", created), 0);
  EXPECT_TRUE(created);
  EXPECT_TRUE(TempDir::Exists("NEW.LOG"));
  const pid_t child = fork();
  if (child == 0) {
    platform::UnlockWriting();   // the copy of the parent's lock is the parent's, not ours
    const AdifImport other =
        ImportAdif("<CALL:4>K1AA<QSO_DATE:8>20240301<TIME_ON:4>0900<EOR>", "NEW", false);
    // The holder is the parent, hence getppid. A failed EXPECT in the child would never reach the
    // parent's results, so the verdict is a plain bool.
    const bool ok = other.refusedWhole &&
                    other.error == "NEW.LOG is in use by process " + std::to_string(getppid()) +
                                       ": end that program first";
    // _exit ends the child without running destructors or the rest of the test program, which are
    // the parent's business. The exit status carries the verdict.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(TempDir::Read("NEW.LOG"), "");
  platform::UnlockWriting();
  // Starts as true so that the check below proves the call set it to false.
  bool again = true;
  ASSERT_EQ(platform::CreateOrLockForWriting("NEW.LOG", again), 0);
  EXPECT_FALSE(again);   // it exists now: locked as it is
  platform::UnlockWriting();
}

// The removed names are a dot, the file name and six letters or digits; the one that stays ends in
// four letters. The leftover of the notepad file goes too, although this import brings no note.
TEST_F(ImportAdifTest, TemporariesOfAKilledImportAreRemovedByTheNextImport) {
  TempDir::Write("LOG.LOG", EncodeRecord(Existing("W1AW", day_, "14.025")));
  TempDir::Write(".LOG.LOG.a1B2c3", std::string(166, 'x'));
  TempDir::Write(".LOG.NOT.Zz9Yy8", std::string(480, 'x'));
  TempDir::Write(".LOG.LOG.keep", "not a temporary of a rewrite");
  const AdifImport result =
      ImportAdif("<CALL:4>K1AA<QSO_DATE:8>20240301<TIME_ON:4>0900<EOR>", "LOG", false);
  ASSERT_FALSE(result.refusedWhole) << result.error;
  EXPECT_FALSE(TempDir::Exists(".LOG.LOG.a1B2c3"));
  EXPECT_FALSE(TempDir::Exists(".LOG.NOT.Zz9Yy8"));
  EXPECT_TRUE(TempDir::Exists(".LOG.LOG.keep"));
  platform::UnlockWriting();
}

}  // namespace
