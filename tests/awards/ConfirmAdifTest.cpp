// SPDX-License-Identifier: MIT
// Confirmations from a LoTW-style report and an eQSL inbox: which QSOs they mark, the counts
// and places printed, the rest of the logbook byte for byte, and a held logbook refused.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <sstream>
#include "AwardsTestSupport.h"
#include "awards/ConfirmAdif.h"
#include "core/ProgramOptions.h"
#include "platform/Files.h"

namespace {

std::string Field(const std::string& name, const std::string& value) {
  return "<" + name + ":" + std::to_string(value.size()) + ">" + value;
}

std::string Report(const std::string& call, const std::string& date, const std::string& time,
                   const std::string& band, const std::string& mode, const std::string& confirm) {
  return Field("CALL", call) + Field("QSO_DATE", date) + Field("TIME_ON", time) +
         Field("BAND", band) + Field("MODE", mode) + Field(confirm, "Y") + "<EOR>\n";
}

// Matches, one confirmed before, a mode-group mismatch, 31 minutes off, a call not in the
// log, an eQSL confirmation and a record that confirms nothing.
const std::string kLotwReport =
    "ARRL Logbook of the World Status Report\n<PROGRAMID:4>LoTW<EOH>\n" +
    Report("K1ABC", "20240301", "122500", "20M", "CW", "QSL_RCVD") +         // 25 min: match
    Report("G4XYZ", "20240303", "0930", "20M", "SSB", "LOTW_QSL_RCVD") +     // match (sent)
    Report("K1ABC", "20240302", "2215", "40M", "CW", "QSL_RCVD") +           // confirmed before
    Report("KH6BB", "20240305", "0700", "20M", "SSB", "QSL_RCVD") +          // phone, not digital
    Report("KH6BB", "20240305", "0731", "20M", "RTTY", "QSL_RCVD") +         // 31 minutes off
    Report("W9ZZZ", "20240301", "1200", "20M", "CW", "QSL_RCVD") +           // not in the log
    Report("KH6BB", "20240305", "0710", "20M", "PSK", "EQSL_QSL_RCVD") +     // eQSL: match
    Report("JA1AAA", "20240304", "0645", "15M", "FT8", "QSL_SENT");          // no confirmation

class ConfirmAdifTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::UnlockWriting(); }
  TempDir dir_{"confirm-"};
};

TEST_F(ConfirmAdifTest, OnlyTheMatchedQsosChange) {
  const std::string before = AwardsTest::LogBytes(AwardsTest::FixtureQsos());
  TempDir::Write("MYLOG.LOG", before);
  TempDir::Write("lotw.adi", kLotwReport);
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunProgramOptions({"--confirm-adif", "lotw.adi", "MYLOG"}, in, out, err, 0), 0) << err.str();
  EXPECT_EQ(out.str(),
            "lotw.adi: record 4 (line 6): KH6BB matches no QSO of the log\n"
            "lotw.adi: record 5 (line 7): KH6BB matches no QSO of the log\n"
            "lotw.adi: record 6 (line 8): W9ZZZ matches no QSO of the log\n"
            "lotw.adi: record 8 (line 10): no confirmation (QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD Y)\n"
            "lotw.adi: 3 matched, 1 already confirmed, 4 unmatched\n");

  std::string expected = before;
  expected[0 * kRecordLength + 113] = 'R';   // K1ABC on 20 m: was blank
  expected[2 * kRecordLength + 113] = 'X';   // G4XYZ: was sent
  expected[4 * kRecordLength + 113] = 'R';   // KH6BB, by the eQSL record
  EXPECT_EQ(TempDir::Read("MYLOG.LOG"), expected);

  // The same report again: every match is confirmed now, nothing is written.
  const AdifConfirmation again = ConfirmAdif(kLotwReport, "MYLOG");
  EXPECT_EQ(again.matched, 0);
  EXPECT_EQ(again.alreadyConfirmed, 4);
  EXPECT_EQ(TempDir::Read("MYLOG.LOG"), expected);
}

TEST_F(ConfirmAdifTest, AHeldLogbookIsRefusedWithItsProcess) {
  const std::string before = AwardsTest::LogBytes(AwardsTest::FixtureQsos());
  TempDir::Write("HELD.LOG", before);
  const int holder = open("HELD.LOG", O_RDONLY);   // the running program's writer lock
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
  const AdifConfirmation refused = ConfirmAdif(kLotwReport, "HELD");
  EXPECT_TRUE(refused.refusedWhole);
  EXPECT_EQ(refused.error, "HELD.LOG is in use by process " + std::to_string(getpid()) +
                               ": end that program first");
  EXPECT_EQ(TempDir::Read("HELD.LOG"), before);
  close(holder);
  EXPECT_EQ(ConfirmAdif(kLotwReport, "HELD").matched, 3);
}

TEST_F(ConfirmAdifTest, NoLogbookAndABrokenFileAddNothing) {
  EXPECT_TRUE(ConfirmAdif(kLotwReport, "NOSUCH").refusedWhole);
  EXPECT_FALSE(TempDir::Exists("NOSUCH.LOG"));
  const std::string before = AwardsTest::LogBytes(AwardsTest::FixtureQsos());
  TempDir::Write("MYLOG.LOG", before);
  EXPECT_TRUE(ConfirmAdif("<CALL:99>K1", "MYLOG").refusedWhole);
  EXPECT_EQ(TempDir::Read("MYLOG.LOG"), before);
}

}  // namespace
