// SPDX-License-Identifier: MIT
// The field mapping tables both ways: modes, frequencies, bands at their edges, QSL codes,
// states, dates and times, and the ASCII of ADI text.
#include <gtest/gtest.h>

#include <string>
#include "adif/AdifFields.h"
#include "logstore/DateTime.h"

namespace {

// Checks the ADIF field mappings with tables of inputs and expected results, mostly in both
// directions between log and ADIF forms. Each test stands alone and shares no state. The loops use
// EXPECT and stream the input into the message, so one wrong row is named and the remaining rows
// still run. The directions are not exact inverses: several log modes share one ADIF mode, and
// text without a counterpart becomes empty or a question mark.
TEST(AdifModes, LogModesGoOutAsAdifModeAndSubmode) {
  struct Case {
    const char* log;
    const char* mode;
    const char* submode;
  };
  const Case cases[] = {
      {"USB ", "SSB", "USB"}, {"LSB", "SSB", "LSB"}, {"CW", "CW", ""},   {"CWN", "CW", ""},
      {"FSK", "RTTY", ""},    {"RTTY", "RTTY", ""},  {"AM", "AM", ""},   {"FM", "FM", ""},
      {"ft4", "MFSK", "FT4"}, {"FT8", "FT8", ""},    {"XYZ", "XYZ", ""}, {"    ", "", ""},
  };
  // Padding blanks and letter case in the log's mode do not matter: "USB " and "ft4" are both
  // recognised, and an unknown XYZ passes through unchanged.
  for (const Case& c : cases) {
    const AdifMode mode = AdifModeOf(c.log);
    EXPECT_EQ(mode.mode, c.mode) << c.log;
    EXPECT_EQ(mode.submode, c.submode) << c.log;
  }
}

TEST(AdifModes, AdifModesComeBackAsLogModesOfFourCharacters) {
  struct Case {
    const char* mode;
    const char* submode;
    const char* log;
  };
  const Case cases[] = {
      {"SSB", "USB", "USB"}, {"ssb", "lsb", "LSB"},  {"SSB", "", "SSB"},     {"CW", "", "CW"},
      {"RTTY", "", "RTTY"},  {"MFSK", "FT4", "FT4"}, {"OLIVIA", "", "OLIV"}, {"PSK", "PSK31", "PSK"},
      {"DIGITALVOICE", "", "DIGI"}, {"MFSK", "JS8", "JS8"},
  };
  // The submode wins for SSB and MFSK, but PSK with PSK31 stays PSK. Longer names are cut to four
  // characters, so OLIVIA gives OLIV.
  for (const Case& c : cases) EXPECT_EQ(LogModeOf(c.mode, c.submode), c.log) << c.mode << "/" << c.submode;
}

TEST(AdifFrequencies, FrequencyTextsBothWays) {
  struct Case {
    const char* logText;
    const char* freq;
  };
  // The log's second point is dropped, so 14.025.00 becomes 14.02500. A bad tail is cut off, as in
  // 3.5.xx, while zero or text without a number gives an empty result.
  const Case out[] = {
      {"14.025.00", "14.02500"}, {"14.025", "14.025"}, {"7.0", "7.0"}, {" 144.200", "144.200"},
      {"3.5.xx", "3.5"},         {"", ""},             {"ABC", ""},     {"0", ""},
  };
  for (const Case& c : out) EXPECT_EQ(AdifFrequency(c.logText), c.freq) << c.logText;
  // The input is the second column here. Decimals past the third go behind a second point, filled
  // to two digits: 14.0255 gives 14.025.50. 144.2001 keeps one point, as 144.200.10 would take ten
  // characters. Unlike the other direction, a bad tail empties the whole result.
  const Case back[] = {
      {"14.025.00", "14.02500"}, {"14.025", "14.025"},      {"7.0", "7.0"},   {"14.025.50", "14.0255"},
      {"144.2001", "144.2001"},  {"1296.100", "1296.100"}, {"", "abc"},      {"", "14.0x"},
      {"21", "021"},
  };
  for (const Case& c : back) EXPECT_EQ(LogFrequency(c.freq), c.logText) << c.freq;
}

TEST(AdifBands, BandsAtTheirEdges) {
  struct Case {
    double mhz;
    const char* band;
  };
  // Both edges belong to the band: 14.35 is still 20m, and 14.3501 is in none.
  const Case cases[] = {
      {1.8, "160m"},   {2.0, "160m"},   {1.79, ""},       {2.01, ""},     {5.3515, "60m"},
      {14.0, "20m"},   {14.35, "20m"},  {14.3501, ""},    {29.7, "10m"},  {29.71, ""},
      {24.89, "12m"},  {50.0, "6m"},    {146.52, "2m"},   {222.1, "1.25m"}, {432.1, "70cm"},
      {0.1357, "2190m"}, {10368.1, "3cm"},
  };
  for (const Case& c : cases) EXPECT_EQ(AdifBandOf(c.mhz), c.band) << c.mhz;
  EXPECT_EQ(BandLowerEdge("20M"), "14.0");
  EXPECT_EQ(BandLowerEdge("70cm"), "420");
  EXPECT_EQ(BandLowerEdge("11m"), "");
}

TEST(AdifQsl, StatusCodesBothWays) {
  struct Case {
    char status;
    char sent;
    char rcvd;
  };
  const Case cases[] = {{'S', 'Y', 'N'}, {'R', 'N', 'Y'}, {'X', 'Y', 'Y'}, {' ', 'N', 'N'}};
  for (const Case& c : cases) {
    // The question marks are no valid code, so an output left unset fails the comparison.
    char sent = '?';
    char rcvd = '?';
    QslCodesOf(c.status, sent, rcvd);
    EXPECT_EQ(sent, c.sent) << c.status;
    EXPECT_EQ(rcvd, c.rcvd) << c.status;
    EXPECT_EQ(QslStatusOf(std::string(1, c.sent), std::string(1, c.rcvd)), c.status) << c.status;
  }
  EXPECT_EQ(QslStatusOf("N", "V"), 'R');   // verified counts as received
  EXPECT_EQ(QslStatusOf("R", "I"), ' ');   // requested, ignored: neither
  EXPECT_EQ(QslStatusOf("y", ""), 'S');
}

TEST(AdifStates, UsStatesAndCanadianProvincesOnly) {
  // Lower case and a trailing blank are accepted, as "ca " shows.
  for (const char* code : {"PA", "DC", "AK", "ON", "QC", "NU", "ca "}) EXPECT_TRUE(IsStateOrProvince(code)) << code;
  for (const char* code : {"NSW", "PQ", "XX", "", "P"}) EXPECT_FALSE(IsStateOrProvince(code)) << code;
}

TEST(AdifDates, DateTimesAsAdifTextsAndBack) {
  std::string date;
  std::string time;
  // A date-time is a day number plus a fraction of a day, with day 0 on 30 December 1899.
  ASSERT_TRUE(AdifDateTime(DateSerial(1992, 12, 20) + TimeSerial(23, 59, 59), date, time));
  EXPECT_EQ(date, "19921220");
  EXPECT_EQ(time, "235959");
  ASSERT_TRUE(AdifDateTime(0.0, date, time));
  EXPECT_EQ(date, "18991230");
  EXPECT_EQ(time, "000000");
  EXPECT_FALSE(AdifDateTime(kLastValidDay + 2, date, time));

  struct DateCase {
    const char* text;
    bool ok;
    double day;
  };
  // 1 January 1900 is therefore day 2. 1900 was no leap year, so its 29 February is refused, while
  // that of 2000 is accepted.
  const DateCase dates[] = {
      {"19921220", true, 33958}, {"20000229", true, 36585}, {"19000101", true, 2},
      {"19000229", false, 0},    {"20231301", false, 0},    {"2023011", false, 0},
      {"17521231", false, 0},    {"20790101", false, 0},    {"2023-1-1", false, 0},
  };
  for (const DateCase& c : dates) {
    double day = -1;
    EXPECT_EQ(ParseAdifDate(c.text, day), c.ok) << c.text;
    if (c.ok) EXPECT_EQ(day, c.day) << c.text;
  }
  struct TimeCase {
    const char* text;
    bool ok;
    int seconds;
  };
  // Four digits are HHMM and six HHMMSS; 1200 is 12 * 3600 = 43200 seconds.
  const TimeCase times[] = {
      {"1200", true, 43200}, {"235959", true, 86399}, {"000000", true, 0}, {"2400", false, 0},
      {"1260", false, 0},    {"120060", false, 0},    {"12", false, 0},    {"12:00", false, 0},
  };
  for (const TimeCase& c : times) {
    double fraction = -1;
    EXPECT_EQ(ParseAdifTime(c.text, fraction), c.ok) << c.text;
    // Most fractions of a day, such as 86399/86400, have no exact double, hence the tolerance.
    if (c.ok) EXPECT_NEAR(fraction * 86400, c.seconds, 1e-6) << c.text;
  }
}

// The literal is split after \xE1 because a hex escape takes in every hex digit that follows, and
// the next letter is an e. One character may become two: ß gives ss and æ gives ae.
TEST(AdifText, Cp437LettersBecomeAscii) {
  // é ü Ä ñ ß æ, then a line-drawing corner and a tab.
  EXPECT_EQ(ToAdifText("Jos\x82 M\x81ller \x8E\xA4 Stra\xE1" "e \x91" "\xDA\t."), "Jose Muller An Strasse ae+ .");
}

// Bytes that form no valid UTF-8 are read as Latin-1. The three bytes of the euro sign give a
// single question mark, and control characters become blanks.
TEST(AdifText, Utf8AndLatin1ComeInAsCp437) {
  EXPECT_EQ(FromAdifText("Jos\xC3\xA9"), "Jos\x82");          // UTF-8 é
  EXPECT_EQ(FromAdifText("M\xFCller"), "M\x81ller");         // Latin-1 ü
  EXPECT_EQ(FromAdifText("\xE2\x82\xAC 5"), "? 5");          // the euro sign has no code
  EXPECT_EQ(FromAdifText("a\tb\x01"), "a b ");
  EXPECT_EQ(FromAdifText("\xC3"), "?");                      // a cut UTF-8 byte is Latin-1 Ã, not in CP437
}

}  // namespace
