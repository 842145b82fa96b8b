// SPDX-License-Identifier: MIT
// The numbered file channels: records, sequential text and their errors.
#include <gtest/gtest.h>
#include "platform/Errors.h"
#include "platform/Files.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

// Checks the numbered file channels by moving records and text through them and comparing the
// bytes that end up on disk. Channels are shared state addressed by number, so a file opened in
// one statement is still open in the next until it is closed or its number is reused. Failures
// arrive as ProgramError, and ErrorOf reduces an action to its error number, or 0 when nothing was
// thrown. It takes a plain function pointer, so the lambdas handed to it cannot capture and must
// open what they need themselves.
int ErrorOf(void (*action)()) {
  try {
    action();
  } catch (const ProgramError& e) {
    return e.number;
  }
  return 0;
}

class ChannelsTest : public ::testing::Test {
 protected:
  // The destructor body runs before dir_ is destroyed, so the channels are closed while their
  // directory still exists.
  ~ChannelsTest() override { FileCloseAll(); }
  TempDir dir_;
};

TEST_F(ChannelsTest, RecordsAreWrittenAndReadBack) {
  FileOpen(1, "TEST.LOG", FileMode::Random, 4);
  FilePutRecord(1, 1, "AAAA");
  FilePutRecord(1, 3, "CC");          // padded with blanks; record 2 stays a hole
  // Record 3 of length 4 covers bytes 8 to 11, so the file is 12 bytes long although only two
  // records were written.
  EXPECT_EQ(FileLength(1), 12);
  std::string rec;
  EXPECT_TRUE(FileGetRecord(1, 1, rec));
  EXPECT_EQ(rec, "AAAA");
  // A hole inside the file counts as a record that exists, so the read succeeds and gives zeros.
  EXPECT_TRUE(FileGetRecord(1, 2, rec));
  EXPECT_EQ(rec, std::string(4, '\0'));
  EXPECT_TRUE(FileGetRecord(1, 3, rec));
  EXPECT_EQ(rec, "CC  ");
  FilePutRecord(1, 1, "ZZZZZZ");      // cut to the record length
  FileClose(1);
  EXPECT_EQ(TempDir::Read("TEST.LOG"), std::string("ZZZZ") + std::string(4, '\0') + "CC  ");
}

TEST_F(ChannelsTest, ReadingPastTheEndGivesWhatExistsPaddedWithZeros) {
  TempDir::Write("SHORT.LOG", "abcdef");
  FileOpen(1, "short.log", FileMode::Random, 4);
  std::string rec;
  // Record 2 would cover bytes 4 to 7 but the file ends after byte 5: "ef" is returned with two
  // zeros, and false marks it as incomplete.
  EXPECT_FALSE(FileGetRecord(1, 2, rec));
  EXPECT_EQ(rec, std::string("ef\0\0", 4));
  EXPECT_FALSE(FileGetRecord(1, 9, rec));
  EXPECT_EQ(rec, std::string(4, '\0'));
  // The channel reports the spelling found on disk, not the one it was opened with.
  EXPECT_EQ(FilePath(1), "SHORT.LOG");
}

// One block read: the first record, counted from 1, the number asked for, and the number and bytes
// that must come back.
struct BlockCase {
  int32_t first;
  int32_t count;
  int32_t expected;
  const char* bytes;
};

TEST_F(ChannelsTest, BlocksOfRecordsStopAtTheLastWholeRecord) {
  // Five 4-byte records and a 2-byte part record.
  TempDir::Write("TEST.LOG", "AAAABBBBCCCCDDDDEEEEFF");
  FileOpen(1, "TEST.LOG", FileMode::Random, 4);
  const BlockCase cases[] = {
      {1, 2, 2, "AAAABBBB"},
      {2, 3, 3, "BBBBCCCCDDDD"},
      {4, 9, 2, "DDDDEEEE"},   // the part record is left out
      {6, 1, 0, ""},           // only the part record
      {9, 2, 0, ""},           // past the end
      {1, 0, 0, ""},
  };
  for (const BlockCase& c : cases) {
    // The filler shows that the result is replaced, even when no record is read.
    std::string bytes = "junk";
    EXPECT_EQ(FileGetRecords(1, c.first, c.count, bytes), c.expected) << c.first << "+" << c.count;
    EXPECT_EQ(bytes, c.bytes) << c.first << "+" << c.count;
  }
  // Records count from 1, so record 0 is an error, unlike a start past the end, which just gives
  // nothing.
  EXPECT_EQ(ErrorOf([] { std::string b; FileGetRecords(1, 0, 1, b); }), 63);
  EXPECT_EQ(ErrorOf([] { std::string b; FileGetRecords(2, 1, 1, b); }), 52);
}

TEST_F(ChannelsTest, SequentialTextLines) {
  TempDir::Write("IN.TXT", "one\r\ntwo\nlast");
  FileOpen(2, "IN.TXT", FileMode::Input);
  std::string line;
  std::vector<std::string> lines;
  while (!FileAtEnd(2) && FileReadLine(2, line)) lines.push_back(line);
  // Both line endings are stripped, and a last line without one still counts.
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "last"}));
  EXPECT_FALSE(FileReadLine(2, line));
}

TEST_F(ChannelsTest, CtrlZEndsATextFile) {
  TempDir::Write("DOS.TXT", "a\r\n\x1a" "garbage\r\n");
  FileOpen(2, "DOS.TXT", FileMode::Input);
  std::string line;
  EXPECT_TRUE(FileReadLine(2, line));
  EXPECT_EQ(line, "a");
  // The end is reported at the Ctrl-Z, though more bytes follow it on disk.
  EXPECT_TRUE(FileAtEnd(2));
  EXPECT_FALSE(FileReadLine(2, line));
}

TEST_F(ChannelsTest, OutputTruncatesAndAppendAdds) {
  TempDir::Write("OUT.TXT", "previous");
  FileOpen(2, "out.txt", FileMode::Output);
  FileWrite(2, "A\r\n");
  FileSync(2);
  FileClose(2);
  FileOpen(2, "OUT.TXT", FileMode::Append);
  FileWrite(2, "B\r\n");
  FileClose(2);
  EXPECT_EQ(TempDir::Read("OUT.TXT"), "A\r\nB\r\n");
}

TEST_F(ChannelsTest, ReopeningAChannelClosesTheFileThatWasOpen) {
  FileOpen(5, "FIRST.TXT", FileMode::Output);
  FileOpen(5, "SECOND.TXT", FileMode::Output);
  FileWrite(5, "x");
  FileClose(5);
  EXPECT_FALSE(FileIsOpen(5));
  EXPECT_EQ(TempDir::Read("FIRST.TXT"), "");
  EXPECT_EQ(TempDir::Read("SECOND.TXT"), "x");
}

// A write the disk refuses part-way (here past a file-size limit of 300 bytes, so 134 of
// the 166 bytes of record 2 would fit) leaves the file exactly as it was, and the next
// write, once there is room, lands where the refused one should have.
TEST_F(ChannelsTest, RefusedWriteLeavesTheFileAsItWas) {
  const std::string first(166, 'A');
  // Record 0 marks the case that writes text in place of a record.
  struct Case { const char* name; FileMode mode; int32_t record; };
  const Case cases[] = {
      {"a record after the last", FileMode::Random, 2},
      {"a record behind a hole", FileMode::Random, 3},
      {"text appended", FileMode::Append, 0},
  };
  for (const Case& c : cases) {
    TempDir::Write("CUT.LOG", first);
    FileOpen(1, "CUT.LOG", c.mode, 166);
    int number = 0;
    {
      // The inner block ends the limit before the file is inspected and before the next write,
      // which needs 332 bytes.
      FileSizeLimit limit(300);
      try {
        if (c.record > 0) FilePutRecord(1, c.record, std::string(166, 'B'));
        else FileWrite(1, std::string(166, 'B'));
      } catch (const ProgramError& e) {
        number = e.number;
      }
    }
    EXPECT_EQ(number, kErrDiskFull) << c.name;
    // Any part that did reach the disk must be cut off again, or the length would be 300 here.
    EXPECT_EQ(FileLength(1), 166) << c.name;
    EXPECT_EQ(TempDir::Read("CUT.LOG"), first) << c.name;
    // The case behind a hole also writes record 2 now, so all three cases end with the same 332
    // bytes.
    if (c.record > 0) FilePutRecord(1, 2, std::string(166, 'C'));
    else FileWrite(1, std::string(166, 'C'));
    FileClose(1);
    EXPECT_EQ(TempDir::Read("CUT.LOG"), first + std::string(166, 'C')) << c.name;
  }
}

TEST_F(ChannelsTest, ErrorsCarryDosNumbers) {
  struct Case {
    const char* what;
    void (*action)();
    int number;
  } cases[] = {
      {"input file missing", [] { FileOpen(2, "NONE.TXT", FileMode::Input); }, kErrFileNotFound},
      {"directory missing", [] { FileOpen(1, "NODIR\\A.LOG", FileMode::Random, 166); },
       kErrPathNotFound},
      {"channel not open", [] { FileWrite(7, "x"); }, kErrBadFileNumber},
      {"record 0", [] {
         FileOpen(1, "R.LOG", FileMode::Random, 4);
         FilePutRecord(1, 0, "x");
       }, kErrBadRecordNumber},
      {"write on input", [] {
         // Relies on the record 0 case before it, which created R.LOG; without that file this open
         // would fail with another error.
         FileOpen(3, "R.LOG", FileMode::Input);
         FileWrite(3, "x");
       }, kErrBadFileMode},
      {"a directory", [] { FileOpen(2, ".", FileMode::Input); }, kErrPathFileAccess},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.action), c.number) << c.what;
}

}  // namespace
