// SPDX-License-Identifier: MIT
// The Cabrillo 3.0 copy of the contest log: the columns of the QSO line as the format's
// tables give them, the header's category lines and the claimed score.
#include <gtest/gtest.h>

#include "dupe/Cabrillo.h"
#include "dupe/DupeTestSupport.h"

namespace {

// The multiplier title is set because it switches on the received exchange column and the
// multiplier count. Tests of a contest without multipliers clear it again.
DupeJob Job() {
  DupeJob job;
  job.callsign = "Q9WBL";
  job.contest.multiplierTitle = "SECTION";
  return job;
}

TEST(CabrilloTest, SmallLogGivesHeaderQsoLinesAndEnd) {
  const DupeJob job = Job();
  // The last number of each row is the minute of the day: 75 becomes 0115 and 1439 becomes 2359.
  // The third row repeats K1AA on 20 metres with the band typed as "20", so its column falls back
  // to the band's lower edge, 14000.
  std::vector<TestQso> qsos = {{"K1AA", "14.025.00", "CW", "599", "OH", "", 75},
                               {"W2BB", "3.799", "LSB", "59", "ENY", "", 76},
                               {"K1AA", "20", "CWN", "599", "OH", "", 77},
                               {"N3CC", "7.080", "RTTY", "599", "", "", 1439}};
  std::vector<DupeQso> records = MakeLog(qsos);
  // The dash separates report and exchange: "599-WPA" must come out as the two columns 599 and
  // WPA.
  for (DupeQso& rec : records) rec.reportSent = FitField("599-WPA", 10);
  ContestLogTotals totals;
  // 6 points times two multipliers, OH and ENY, give the claimed 12. The repeated K1AA adds no
  // multiplier, and N3CC's blank exchange counts for none.
  totals.points = 6;
  const std::vector<std::string> expected = {
      "START-OF-LOG: 3.0",
      "CREATED-BY: LOG-WBL 4.06",
      "CALLSIGN: Q9WBL",
      "CONTEST: ARRL 160-Meter Contest",
      "CATEGORY-OPERATOR: SINGLE-OP",
      "CATEGORY-BAND: ALL",
      "CATEGORY-MODE: MIXED",
      "CATEGORY-POWER: ",
      "CATEGORY-STATION: ",
      "CATEGORY-TRANSMITTER: ",
      "CATEGORY-ASSISTED: ",
      "CLAIMED-SCORE: 12",
      "NAME: ",
      "ADDRESS: ",
      "OPERATORS: ",
      "QSO: 14025 CW 2026-12-20 0115 Q9WBL         599 WPA    K1AA          599 OH",
      "QSO:  3799 PH 2026-12-20 0116 Q9WBL         599 WPA    W2BB          59  ENY",
      "QSO: 14000 CW 2026-12-20 0117 Q9WBL         599 WPA    K1AA          599 OH",
      "QSO:  7080 RY 2026-12-20 2359 Q9WBL         599 WPA    N3CC          599 -",
      "END-OF-LOG:",
  };
  // The whole list is compared, so the order of the header lines, the blank after an empty "NAME:
  // " and the padding inside the QSO lines all matter.
  EXPECT_EQ(SplitLines(CabrilloText(job, records, totals)), expected);
}

// Below 50 MHz the column is the frequency in whole kilohertz, so 5.3570 gives 5357 even though 5
// MHz has no band letter. Large numbers without a dot, such as 47088, are megahertz and not
// metres. A designator names the band and not the frequency: 903.100 gives 902.
TEST(CabrilloTest, FrequencyColumnFollowsTheBandDesignators) {
  struct Case { const char* frequency; const char* column; };
  const Case cases[] = {
      // The edges of every HF band, the tops included.
      {"1.800", "1800"},     {"1.999", "1999"},     {"3.500", "3500"},     {"4.000", "4000"},
      {"7.000", "7000"},     {"7.300", "7300"},     {"10.100", "10100"},   {"10.150", "10150"},
      {"14.000", "14000"},   {"14.350", "14350"},   {"18.068", "18068"},   {"18.168", "18168"},
      {"21.000", "21000"},   {"21.450", "21450"},   {"24.890", "24890"},   {"24.990", "24990"},
      {"28.000", "28000"},   {"29.700", "29700"},   {"14.025.00", "14025"}, {"5.3570", "5357"},
      // A band typed as its meters stands for the band's lower edge; 2 is the 2-metre band.
      {"20", "14000"},       {"160", "1800"},       {"17", "18068"},       {"6", "50"},
      {"2", "144"},
      // From 50 MHz up the band designator.
      {"50.125", "50"},      {"54.000", "50"},      {"70.200", "70"},      {"144.300", "144"},
      {"147.990", "144"},    {"222.100", "222"},    {"432.100", "432"},    {"903.100", "902"},
      {"1296.100", "1.2G"},  {"2304.100", "2.3G"},  {"3456.100", "3.4G"},  {"5760.100", "5.7G"},
      {"10368.10", "10G"},   {"24192.10", "24G"},   {"47088", "47G"},      {"76032", "75G"},
      {"122250", "122G"},    {"134928", "134G"},    {"241920", "241G"},    {"474000", "LIGHT"},
      // No frequency in the log: the column is marked, never a made-up 0.
      {"", "-"},             {"ABC", "-"},          {"0", "-"},
  };
  for (const Case& c : cases) EXPECT_EQ(CabrilloFrequency(c.frequency), c.column) << c.frequency;
}

// An empty mode is PH, in line with the Phone class it gets elsewhere. The lower-case "ft8" row
// keeps the mapping from depending on the case of the stored mode.
TEST(CabrilloTest, ModeColumnIsCwPhFmRyOrDg) {
  struct Case { const char* mode; const char* column; };
  const Case cases[] = {
      {"CW", "CW"},    {"CWN", "CW"},   {"CWR", "CW"},   {"LSB", "PH"},   {"USB", "PH"},
      {"SSB", "PH"},   {"AM", "PH"},    {"", "PH"},      {"FM", "FM"},    {"RTTY", "RY"},
      {"FSK", "RY"},   {"PSK", "DG"},   {"PSK3", "DG"},  {"FT8", "DG"},   {"FT4", "DG"},
      {"JT65", "DG"},  {"JT9", "DG"},   {"SSTV", "DG"},  {"MFSK", "DG"},  {"OLIV", "DG"},
      {"PKT", "DG"},   {"HELL", "DG"},  {"ft8", "DG"},
  };
  for (const Case& c : cases) EXPECT_EQ(CabrilloMode(c.mode), c.column) << c.mode;
}

// The columns are split by position and blanks, so a missing frequency, received report or
// received exchange is written as "-". A sent report without a dash has no exchange part, and that
// column stays blank.
TEST(CabrilloTest, EmptyValuesStillFillEveryColumn) {
  const DupeJob job = Job();
  DupeQso rec = MakeRecord({"K1AA", "", "CW", "599", "", "", 0});
  EXPECT_EQ(CabrilloQsoLine(job, rec),
            "QSO:     - CW 2026-12-20 0000 Q9WBL         599        K1AA          599 -");
  // This swaps which values are missing: now the report is the marked one, while frequency and
  // exchange are filled. The widths given to FitField must match those of the record's fields.
  rec.reportRcvd = FitField("", 10);
  rec.city = FitField("OH", 15);
  rec.frequency = FitField("18.168", 9);
  EXPECT_EQ(CabrilloQsoLine(job, rec),
            "QSO: 18168 CW 2026-12-20 0000 Q9WBL         599        K1AA          -   OH");
}

TEST(CabrilloTest, SerialNumberJoinsTheSentExchange) {
  DupeJob job = Job();
  job.contest.serialNumber = 5;
  // Without a multiplier title the received exchange column is dropped from the line, which is why
  // "IGNORED" must not show up and the line ends after the report.
  job.contest.multiplierTitle = "";
  // The sixth value is the serial number. MakeRecord stores it in the record's name field, as
  // clearing that field further down turns the 12 into "-".
  DupeQso rec = MakeRecord({"K1AA", "28.400", "USB", "59", "IGNORED", "12", 0});
  rec.reportSent = FitField("59", 10);
  EXPECT_EQ(CabrilloQsoLine(job, rec),
            "QSO: 28400 PH 2026-12-20 0000 Q9WBL         59  12     K1AA          59");
  rec.name = FitField("", 10);
  EXPECT_EQ(CabrilloQsoLine(job, rec),
            "QSO: 28400 PH 2026-12-20 0000 Q9WBL         59  -      K1AA          59")
      << "a serial number the log lacks is marked";
  // Multiplying by a count of zero multipliers would give 0, so a contest without them must claim
  // the 9 points unchanged.
  ContestLogTotals totals;
  totals.points = 9;
  EXPECT_EQ(ClaimedScore(job, {rec}, totals), 9) << "no multipliers: the points alone";
}

TEST(CabrilloTest, CodePage437LettersLoseTheirAccents) {
  DupeJob job = Job();
  // One byte can become two letters: \xE1 turns into "ss", so the text may grow. A hex escape
  // takes every hex digit that follows it, so a new test string must not put a letter from A to F
  // straight after one; here h, t and N end the escapes.
  job.contest.name = "F\x94hn Test \x82t\xE1";   // Föhn Test étß
  std::vector<DupeQso> records = MakeLog({{"DL1AA", "14.025", "CW", "599", "M\x9ANCHEN"}});
  const std::string text = CabrilloText(job, records, ContestLogTotals{});
  // The loop variable has to be unsigned. Where plain char is signed, a byte such as 0x9A would be
  // negative and pass the comparison with 0x80.
  for (unsigned char c : text) ASSERT_LT(c, 0x80) << "a byte outside ASCII";
  EXPECT_NE(text.find("CONTEST: Fohn Test etss\r\n"), std::string::npos);
  EXPECT_NE(text.find(" DL1AA         599 MUNCHEN\r\n"), std::string::npos);
}

TEST(CabrilloTest, CategoryLinesFollowTheBandsAndModesLogged) {
  struct Case {
    std::vector<TestQso> qsos;
    const char* band;
    const char* mode;
  };
  // One band gives its own category and several give ALL. A 30 metre or missing frequency gives
  // ALL too, as there is no category to name. Modes work alike: CW and CWN are both CW, FT8 and
  // PSK are both DIGI, but CW with USB is MIXED.
  const Case cases[] = {
      {{{"K1AA", "14.025", "CW"}, {"K2BB", "14.030", "CWN"}}, "20M", "CW"},
      {{{"K1AA", "1.825", "LSB"}, {"K2BB", "1.900", "SSB"}}, "160M", "SSB"},
      {{{"K1AA", "3.580", "RTTY"}}, "80M", "RTTY"},
      {{{"K1AA", "21.074", "FT8"}, {"K2BB", "21.080", "PSK"}}, "15M", "DIGI"},
      {{{"K1AA", "146.520", "FM"}}, "2M", "FM"},
      {{{"K1AA", "50.125", "USB"}}, "6M", "SSB"},
      {{{"K1AA", "432.100", "CW"}}, "432", "CW"},
      {{{"K1AA", "14.025", "CW"}, {"K2BB", "7.025", "CW"}}, "ALL", "CW"},
      {{{"K1AA", "14.025", "CW"}, {"K2BB", "14.250", "USB"}}, "20M", "MIXED"},
      {{{"K1AA", "10.120", "CW"}}, "ALL", "CW"},   // no contest category for 30 m
      {{{"K1AA", "", "CW"}}, "ALL", "CW"},
  };
  for (const Case& c : cases) {
    const auto lines = SplitLines(CabrilloText(Job(), MakeLog(c.qsos), ContestLogTotals{}));
    // The band and mode lines are found by position, after the five lines from START-OF-LOG to
    // CATEGORY-OPERATOR. A header line added before them shifts both indexes.
    EXPECT_EQ(lines[5], std::string("CATEGORY-BAND: ") + c.band) << c.band << " " << c.mode;
    EXPECT_EQ(lines[6], std::string("CATEGORY-MODE: ") + c.mode) << c.band << " " << c.mode;
  }
}

TEST(CabrilloTest, ClaimedMultipliersLeaveOutBlanksAndThoseOnlyDupesBrought) {
  struct Case {
    std::vector<TestQso> qsos;
    long claimedMultipliers;
  };
  // In the first case two blank exchanges leave only OH. In the second, ENY comes only with the
  // repeated K1AA, so again OH alone counts. Each case gives the number of multipliers expected,
  // not the score.
  const Case cases[] = {
      {{{"K1AA", "14.025", "CW", "599", ""}, {"K2BB", "14.025", "CW", "599", "OH"},
        {"K3CC", "14.025", "CW", "599", ""}},
       1},
      {{{"K1AA", "14.025", "CW", "599", "OH"}, {"K1AA", "14.025", "CW", "599", "ENY"},
        {"K2BB", "14.025", "CW", "599", "OH"}},
       1},
      // The multiplier a dupe brought first counts once a valid QSO brings it too.
      {{{"K1AA", "14.025", "CW", "599", "OH"}, {"K1AA", "14.025", "CW", "599", "ENY"},
        {"K2BB", "14.025", "CW", "599", "ENY"}},
       2},
      // On another band the same station is no dupe with separate dupe sheets.
      {{{"K1AA", "14.025", "CW", "599", "OH"}, {"K1AA", "7.025", "CW", "599", "ENY"}}, 2},
  };
  // Only the points are filled in and the totals' own multiplier list stays empty, so the score
  // has to count multipliers from the records. With 10 points a count of 2 must give 20.
  ContestLogTotals totals;
  totals.points = 10;
  for (const Case& c : cases)
    EXPECT_EQ(ClaimedScore(Job(), MakeLog(c.qsos), totals), 10 * c.claimedMultipliers);
}

}  // namespace
