// SPDX-License-Identifier: MIT
// The options of the Linux command line: which arguments are options, their exit statuses,
// and an export to standard output and a file.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>
#include "core/ProgramOptions.h"
#include "logstore/DateTime.h"
#include "logstore/LogRecord.h"
#include "support/TempDir.h"

namespace {

// The two entry points are called directly, with string streams in place of the terminal and a
// temporary directory in which the plain file names resolve. HasProgramOptions tells options from
// an ordinary logbook tail; RunProgramOptions carries them out and returns 0 for success, 1 when
// the work fails or is refused, and 2 when the arguments themselves are wrong. Texts and files are
// compared in full where they can be, with the clock passed in as the last argument to keep them
// repeatable.
TEST(ProgramOptions, OnlyDoubleDashWordsAndTheShortFormsAreOptions) {
  struct Case {
    std::vector<std::string> args;
    bool options;
  };
  // A lone dash, an unknown single-dash word and a slash switch are left to the ordinary start. A
  // double-dash word counts in any position, even when its name is unknown, so that it can be
  // reported later.
  const Case cases[] = {
      {{}, false},           {{"MYLOG"}, false},       {{"MYLOG/M/C"}, false}, {{"/C"}, false},
      {{"-"}, false},        {{"-x"}, false},          {{"--help"}, true},     {{"-h"}, true},
      {{"-V"}, true},        {{"MYLOG", "--x"}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(HasProgramOptions(c.args), c.options) << ::testing::PrintToString(c.args);
}

TEST(ProgramOptions, ExitStatusesAndWhereTheTextGoes) {
  TempDir dir("options-");
  struct Case {
    std::vector<std::string> args;
    int status;
    bool toOut;
    bool toErr;
  };
  // Status 2 covers an unknown option, too few or too many names, and two actions at once. With
  // the right number of names but a file that does not exist, the status is 1.
  const Case cases[] = {
      {{"--help"}, 0, true, false},
      {{"--version"}, 0, true, false},
      {{"--nothing"}, 2, false, true},
      {{"--contest"}, 2, false, true},
      {{"--export-adif"}, 2, false, true},
      {{"--export-adif", "A", "B", "C"}, 2, false, true},
      {{"--import-adif", "A.ADI"}, 2, false, true},
      {{"--export-adif", "MISSING"}, 1, false, true},
      {{"--import-adif", "MISSING.ADI", "LOG"}, 1, false, true},
      {{"--export-adif", "A", "--import-adif", "B", "C"}, 2, false, true},
  };
  for (const Case& c : cases) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunProgramOptions(c.args, in, out, err, 0), c.status) << ::testing::PrintToString(c.args);
    // Each case writes to exactly one of the two streams: help and version to the output,
    // complaints to the error stream.
    EXPECT_EQ(!out.str().empty(), c.toOut) << ::testing::PrintToString(c.args) << out.str();
    EXPECT_EQ(!err.str().empty(), c.toErr) << ::testing::PrintToString(c.args) << err.str();
  }
}

TEST(ProgramOptions, ExportWritesTheHeaderAndRecordsToStandardOutputOrAFile) {
  TempDir dir("options-");
  LogRecord rec;
  SetFieldText(rec, kCallsign, "W1AW");
  // Date and time add up to one number; the export splits it again into QSO_DATE 19921220 and
  // TIME_ON 140000.
  rec.startTime = DateSerial(1992, 12, 20) + TimeSerial(14, 0, 0);
  // The second dot is a digit separator and is dropped on export: 14.025.00 becomes 14.02500,
  // which is 8 characters long.
  SetFieldText(rec, kFrequency, "14.025.00");
  SetFieldText(rec, kMode, "CW");
  TempDir::Write("MYLOG.LOG", EncodeRecord(rec));
  // A fixed clock, so that CREATED_TIMESTAMP is known in advance: 20261220 083005.
  const double now = DateSerial(2026, 12, 20) + TimeSerial(8, 30, 5);
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  // The lower-case name finds MYLOG.LOG, and the header repeats it as typed, without the
  // extension. The dash sends the export to the output stream.
  ASSERT_EQ(RunProgramOptions({"--export-adif", "mylog.log", "-"}, in, out, err, now), 0) << err.str();
  // The number in each tag is the length of its value, so a changed value needs a changed number:
  // W1AW is 4. BAND, DXCC, CQZ, ITUZ and CONT are not set in the record; the export derives them.
  // The unset QSL fields come out as N.
  const std::string expected =
      "LOG-WBL ADIF export of mylog\r\n"
      "APP_LOGWBL_CUSTOM holds the custom field TRACK\r\n"
      "<ADIF_VER:5>3.1.0 \r\n<PROGRAMID:7>LOG-WBL \r\n<PROGRAMVERSION:4>4.06 \r\n"
      "<CREATED_TIMESTAMP:15>20261220 083005 \r\n<EOH>\r\n"
      "<CALL:4>W1AW <QSO_DATE:8>19921220 <TIME_ON:6>140000 <FREQ:8>14.02500 <BAND:3>20m "
      "<MODE:2>CW <DXCC:3>291 <CQZ:1>5 <ITUZ:1>8 <CONT:2>NA <QSL_SENT:1>N <QSL_RCVD:1>N <EOR>\r\n";
  EXPECT_EQ(out.str(), expected);

  std::ostringstream fileOut;
  // With a file as the target the output stream gets only the summary. The same clock makes the
  // file equal to the first export, byte for byte.
  ASSERT_EQ(RunProgramOptions({"--export-adif", "mylog", "out.adi"}, in, fileOut, err, now), 0) << err.str();
  EXPECT_EQ(fileOut.str(), "out.adi: 1 QSOs written\n");
  EXPECT_EQ(TempDir::Read("out.adi"), expected);
}

TEST(ProgramOptions, ImportReadsStandardInputAndFailsWhenRecordsAreRefused) {
  TempDir dir("options-");
  std::istringstream in("<CALL:4>K1AA<QSO_DATE:8>20240301<TIME_ON:4>0900<EOR>"
                        "<CALL:4>K1AB<QSO_DATE:8>20240301<EOR>");
  std::ostringstream out;
  std::ostringstream err;
  // One refused record is enough for status 1, although the other one is imported.
  EXPECT_EQ(RunProgramOptions({"--import-adif", "-", "NEW"}, in, out, err, 0), 1);
  EXPECT_EQ(out.str(), "-: 1 imported, 0 duplicates, 1 refused\n");
  EXPECT_EQ(err.str(), "log-wbl: -: record 2 (line 1): no TIME_ON\n");
  // One record takes 166 bytes, so just the accepted one was stored, in a logbook that did not
  // exist before.
  EXPECT_EQ(TempDir::Read("NEW.LOG").size(), 166u);
}

// An export never replaces a logbook a running copy holds (nor that logbook's other files),
// and replaces any other file named as a logbook's only with --force.
TEST(ProgramOptions, AnExportLeavesLogbookFilesAloneUnlessForced) {
  TempDir dir("options-");
  LogRecord rec;
  SetFieldText(rec, kCallsign, "W1AW");
  rec.startTime = DateSerial(1992, 12, 20) + TimeSerial(14, 0, 0);
  TempDir::Write("MYLOG.LOG", EncodeRecord(rec));
  // Three records' length of a recognisable filler; it is compared at the end to show that nothing
  // was written.
  const std::string held = std::string(166 * 3, 'h');
  TempDir::Write("BIG.LOG", held);
  TempDir::Write("BIG.NOT", "notes");
  TempDir::Write("OLD.LOG", "old");
  // flock belongs to the open file, not to the process, so a lock taken through this descriptor
  // also conflicts with another open in the same process. The test can therefore play the running
  // copy itself, and the messages carry its own process number.
  const int holder = open("BIG.LOG", O_RDONLY);   // a running copy has BIG loaded
  // LOCK_NB makes a lock that cannot be had fail here at once instead of hanging the test.
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
  const std::string pid = std::to_string(getpid());
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string error;
  };
  // The first three cases meet the held logbook: under its own name, in lower case, and through
  // its .NOT file; --force does not help. The last two are not held and are refused for their
  // extension alone, even though NEW.bak does not exist and is in lower case.
  const Case cases[] = {
      {{"--export-adif", "MYLOG", "BIG.LOG"}, 1,
       "log-wbl: BIG.LOG belongs to a logbook in use by process " + pid + ": nothing written\n"},
      {{"--export-adif", "MYLOG", "big.log", "--force"}, 1,
       "log-wbl: big.log belongs to a logbook in use by process " + pid + ": nothing written\n"},
      {{"--export-adif", "MYLOG", "BIG.NOT", "--force"}, 1,
       "log-wbl: BIG.NOT belongs to a logbook in use by process " + pid + ": nothing written\n"},
      {{"--export-adif", "MYLOG", "OLD.LOG"}, 1,
       "log-wbl: OLD.LOG is named as a logbook file: nothing written (--force replaces it)\n"},
      {{"--export-adif", "MYLOG", "NEW.bak"}, 1,
       "log-wbl: NEW.bak is named as a logbook file: nothing written (--force replaces it)\n"},
  };
  for (const Case& c : cases) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunProgramOptions(c.args, in, out, err, 0), c.status) << ::testing::PrintToString(c.args);
    EXPECT_EQ(err.str(), c.error);
  }
  EXPECT_EQ(TempDir::Read("BIG.LOG"), held);
  EXPECT_EQ(TempDir::Read("BIG.NOT"), "notes");
  EXPECT_EQ(TempDir::Read("OLD.LOG"), "old");
  // A refusal must not leave an empty file behind either.
  EXPECT_FALSE(TempDir::Exists("NEW.bak"));

  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  // The same target as in the table, now with --force: nobody holds OLD.LOG, so it is replaced.
  EXPECT_EQ(RunProgramOptions({"--export-adif", "MYLOG", "OLD.LOG", "--force"}, in, out, err, 0), 0)
      << err.str();
  EXPECT_NE(TempDir::Read("OLD.LOG").find("<CALL:4>W1AW"), std::string::npos);
  // Closing the descriptor releases the lock, so it stays open until every export has been tried.
  close(holder);
}

}  // namespace
