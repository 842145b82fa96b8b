// SPDX-License-Identifier: MIT
// The Cabrillo 3.0 copy of the contest log.
#include <gtest/gtest.h>

#include "dupe/Cabrillo.h"
#include "dupe/DupeTestSupport.h"

namespace {

TEST(CabrilloTest, SmallLogGivesHeaderQsoLinesAndEnd) {
  DupeJob job;
  job.callsign = "Q9WBL";
  job.contest.multiplierTitle = "SECTION";
  std::vector<TestQso> qsos = {{"K1AA", "14.025.00", "CW", "599", "OH", "", 75},
                               {"W2BB", "3.799", "LSB", "59", "ENY", "", 76},
                               {"K1AA", "20", "CWN", "599", "OH", "", 77},
                               {"N3CC", "7.080", "RTTY", "599", "", "", 1439}};
  std::vector<LogRecord> records = MakeLog(qsos);
  for (LogRecord& rec : records) rec.reportSent = FitField("599-WPA", 10);
  ContestLogTotals totals;
  totals.points = 6;
  totals.multipliers = {FitField("OH", 15), FitField("ENY", 15), FitField("", 15)};
  const std::vector<std::string> expected = {
      "START-OF-LOG: 3.0",
      "CREATED-BY: LOG-WBL 4.06",
      "CALLSIGN: Q9WBL",
      "CONTEST: ARRL 160-Meter Contest",
      "CATEGORY-OPERATOR: ",
      "CATEGORY-BAND: ",
      "CATEGORY-MODE: ",
      "CATEGORY-POWER: ",
      "CATEGORY-STATION: ",
      "CATEGORY-TRANSMITTER: ",
      "CATEGORY-ASSISTED: ",
      "CLAIMED-SCORE: 18",
      "NAME: ",
      "ADDRESS: ",
      "OPERATORS: ",
      "QSO: 14025 CW 2026-12-20 0115 Q9WBL         599 WPA    K1AA          599 OH",
      "QSO:  3799 PH 2026-12-20 0116 Q9WBL         599 WPA    W2BB          59  ENY",
      "QSO: 14000 CW 2026-12-20 0117 Q9WBL         599 WPA    K1AA          599 OH",
      "QSO:  7080 RY 2026-12-20 2359 Q9WBL         599 WPA    N3CC          599",
      "END-OF-LOG:",
  };
  EXPECT_EQ(SplitLines(CabrilloText(job, records, totals)), expected);
}

TEST(CabrilloTest, SerialNumberJoinsTheSentExchange) {
  DupeJob job;
  job.callsign = "Q9WBL";
  job.contest.serialNumber = 5;
  job.contest.multiplierTitle = "";
  LogRecord rec = MakeRecord({"K1AA", "28.400", "USB", "59", "IGNORED", "12", 0});
  rec.reportSent = FitField("59", 10);
  EXPECT_EQ(CabrilloQsoLine(job, rec),
            "QSO: 28400 PH 2026-12-20 0000 Q9WBL         59  12     K1AA          59");
  ContestLogTotals totals;
  totals.points = 9;
  EXPECT_EQ(ClaimedScore(job, totals), 9) << "no multipliers: the points alone";
}

}  // namespace
