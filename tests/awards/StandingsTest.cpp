// SPDX-License-Identifier: MIT
// The standings of a fixture log, as the command line prints them: counts overall, per band
// and per mode group, the worked-but-unconfirmed lists, deleted entities apart.
#include <gtest/gtest.h>

#include <sstream>
#include "AwardsTestSupport.h"
#include "awards/Standings.h"
#include "core/ProgramOptions.h"

namespace {

// Runs the --awards option in process on a logbook written by the test and compares the printed
// report with standings worked out by hand. SetUp loads the small reference tables, each report
// test writes its .LOG file, Print captures the output along with the status and error text, and
// Section cuts one award's block out of the report. Mode groups and QSL statuses are checked by
// direct calls, without a logbook.
class StandingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both tables are shared by the whole program, so they are emptied before loading; otherwise
    // entries from an earlier test could mix with the fixture's.
    PrefixIndex() = PrefixIndexState();
    DxccTable() = DxccTableState();
    AwardsTest::InstallReferenceFiles();
  }
  void TearDown() override {
    PrefixIndex() = PrefixIndexState();
    DxccTable() = DxccTableState();
  }

  std::string Print(const std::string& logbook) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    status_ = RunProgramOptions({"--awards", logbook}, in, out, err, 0);
    error_ = err.str();
    return out.str();
  }

  // As a member it is built before SetUp writes its files and destroyed only after TearDown.
  TempDir dir_{"awards-"};
  // Starts at -1, neither the 0 nor the 1 the tests expect, so a status that was never set cannot
  // pass.
  int status_ = -1;
  std::string error_;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines from the one starting with `title` up to the next blank line.
std::vector<std::string> Section(const std::string& text, const std::string& title) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& line : Lines(text)) {
    if (line.rfind(title, 0) == 0) in = true;
    // Blank lines before the title do not end the search. A title that never appears gives an
    // empty list, so callers check the size before indexing.
    if (in && line.empty()) break;
    if (in) out.push_back(line);
  }
  return out;
}

TEST_F(StandingsTest, PrintedTableOfTheFixtureLog) {
  TempDir::Write("MYLOG.LOG", AwardsTest::LogBytes(AwardsTest::FixtureQsos()));
  const std::string text = Print("MYLOG");
  ASSERT_EQ(status_, 0) << error_;
  // The fixture has eight records, but the last is a free slot and is not counted; ZZ9ZZ is the
  // call without an entity.
  EXPECT_EQ(Lines(text).at(0), "QSOs: 7, calls without a known entity: 1");
  // K1ABC counts once overall but under both 20 and 40 m, so 20 m shows 3: United States, England
  // and Hawaii. Canal Zone was also on 20 m, yet stays out of that figure.
  const std::vector<std::string> dxcc = {
      "DXCC entities: 4 worked, 2 confirmed",
      "  Band        160  80  40  30  20  17  15  12  10   6",
      "  Worked        0   0   1   0   3   0   1   0   0   0",
      "  Confirmed     0   0   1   0   0   0   1   0   0   0",
      "  Mode          CW Phone Digital",
      "  Worked        1     1       2",
      "  Confirmed     1     0       1",
      "  Worked, not confirmed:",
      "  110 Hawaii, 223 England",
      "  Deleted entities (counted apart): 1 worked, 1 confirmed",
      "  28 Canal Zone (confirmed)",
  };
  EXPECT_EQ(Section(text, "DXCC entities"), dxcc);
  const std::vector<std::string> was = {
      "WAS states: 2 worked, 1 confirmed",
      "  Band        160  80  40  30  20  17  15  12  10   6",
      "  Worked        0   0   1   0   2   0   0   0   0   0",
      "  Confirmed     0   0   1   0   0   0   0   0   0   0",
      "  Mode          CW Phone Digital",
      "  Worked        1     0       1",
      "  Confirmed     1     0       0",
      "  Worked, not confirmed:",
      "  HI",
  };
  EXPECT_EQ(Section(text, "WAS states"), was);
  // The four zones are 5, 14, 25 and 31; 5 and 25 are confirmed through K1ABC and JA1AAA, which
  // leaves 14 and 31 in the last line.
  const std::vector<std::string> waz = Section(text, "WAZ zones");
  ASSERT_EQ(waz.size(), 9u);
  EXPECT_EQ(waz[0], "WAZ zones: 4 worked, 2 confirmed");
  EXPECT_EQ(waz[2], "  Worked        0   0   1   0   3   0   1   0   0   0");
  EXPECT_EQ(waz[8], "  14, 31");
}

TEST_F(StandingsTest, VhfBandsAppearWhenLogged) {
  std::vector<LogRecord> qsos = AwardsTest::FixtureQsos();
  // A confirmed France on 2 m lifts the totals from 4 and 2 to 5 and 3 and adds a column after 6
  // m.
  qsos.push_back(AwardsTest::Qso("F5ABC", "144.300", "SSB", 'R', AwardsTest::At(2024, 5, 1, 8, 0)));
  TempDir::Write("VHF.LOG", AwardsTest::LogBytes(qsos));
  const std::vector<std::string> dxcc = Section(Print("VHF"), "DXCC entities");
  ASSERT_GE(dxcc.size(), 4u);
  EXPECT_EQ(dxcc[0], "DXCC entities: 5 worked, 3 confirmed");
  EXPECT_EQ(dxcc[1], "  Band        160  80  40  30  20  17  15  12  10   6   2");
  EXPECT_EQ(dxcc[2], "  Worked        0   0   1   0   3   0   1   0   0   0   1");
}

TEST_F(StandingsTest, ModeGroupsAndConfirmedStatuses) {
  const struct {
    const char* mode;
    ModeGroup group;
  } modes[] = {{"CW", ModeGroup::Cw},       {"CWN", ModeGroup::Cw},    {"SSB", ModeGroup::Phone},
               {"usb", ModeGroup::Phone},   {"FM", ModeGroup::Phone},  {"AM", ModeGroup::Phone},
               {"RTTY", ModeGroup::Digital}, {"FT8", ModeGroup::Digital}, {"PSK", ModeGroup::Digital},
               {"", ModeGroup::None}};
  for (const auto& m : modes) EXPECT_EQ(ModeGroupOf(m.mode), m.group) << m.mode;
  EXPECT_TRUE(IsConfirmedStatus("R"));
  EXPECT_TRUE(IsConfirmedStatus("X"));
  EXPECT_FALSE(IsConfirmedStatus("S"));
  EXPECT_FALSE(IsConfirmedStatus(" "));
}

TEST_F(StandingsTest, AMissingLogbookFails) {
  Print("NOSUCH");
  EXPECT_EQ(status_, 1);
  EXPECT_NE(error_.find("cannot read NOSUCH.LOG"), std::string::npos) << error_;
}

}  // namespace
