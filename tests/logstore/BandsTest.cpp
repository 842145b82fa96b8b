// SPDX-License-Identifier: MIT
// Band table edges in single precision, the leading-number rule and the mode classes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "logstore/Bands.h"

namespace {

struct BandCase {
  const char* frequency;
  char band;
  const char* metres;
};

TEST(BandsTest, FrequencyTextGivesBandLetterAndMetres) {
  const BandCase cases[] = {
      {"14.350", 'E', "20"},   // upper edge inclusive
      {"14.351", 'Z', "??"},
      {"29.7", 'I', "10"},
      {"29.700001", 'I', "10"},  // rounds to the single-precision edge itself
      {"29.71", 'Z', "??"},
      {"28.0", 'I', "10"},
      {"27.999", 'Z', "??"},
      {"10.1", 'D', "30"},     // the band menu's own value stays in its band
      {"10.15", 'D', "30"},
      {"18.068", 'F', "17"},
      {"18.168", 'F', "17"},
      {"24.99", 'H', "12"},
      {"1.8", 'A', "160"},
      {"3.75", 'B', "80"},
      {"7.3", 'C', "40"},
      {"21.45", 'G', "15"},
      {"52", 'J', "6"},
      {"144.", 'K', "2"},
      {"223.5", 'L', "220"},
      {"432.1", 'M', "432"},
      {"902", 'N', "900"},
      {"", 'Z', "??"},
      {"   ", 'Z', "??"},
      {"  7.025", 'C', "40"},   // leading blanks skipped
      {"14,025", 'E', "20"},    // reading stops at the comma: 14
      {"7.0.1", 'C', "40"},     // one decimal point only
      {"abc", 'Z', "??"},
      {"-14.0", 'Z', "??"},
      {"99999999999999999999", 'Z', "??"},
      {".", 'Z', "??"},
  };
  for (const BandCase& c : cases) {
    char band = '?';
    std::string modeClass;
    ClassifyBand(c.frequency, "CW", band, modeClass);
    EXPECT_EQ(band, c.band) << "frequency '" << c.frequency << "'";
    EXPECT_EQ(BandMetres(band), c.metres) << "frequency '" << c.frequency << "'";
  }
}

// The band table as written: edges in MHz as texts, the band letter and the metres text.
struct BandRowCase {
  const char* lower;
  const char* upper;
  char band;
  const char* metres;
};
const BandRowCase kBandRows[] = {
    {"890", "942", 'N', "900"},  {"420", "450", 'M', "432"},     {"220", "230", 'L', "220"},
    {"144", "148", 'K', "2"},    {"50", "54", 'J', "6"},         {"28.0", "29.7", 'I', "10"},
    {"24.89", "24.99", 'H', "12"}, {"21.0", "21.45", 'G', "15"}, {"18.068", "18.168", 'F', "17"},
    {"14.0", "14.35", 'E', "20"}, {"10.1", "10.15", 'D', "30"},  {"7.0", "7.3", 'C', "40"},
    {"3.5", "4.0", 'B', "80"},   {"1.8", "2.0", 'A', "160"},
};

// Every edge of every band: the edge itself is in the band (both edges inclusive), the next
// single-precision value outside it is in no band, and so is a frequency 1 kHz outside it as
// typed (finer steps round to the edge itself near 900 MHz in single precision). No two bands touch, so outside an edge is always "Z".
TEST(BandsTest, EveryBandEdgeIsInclusiveAndJustOutsideIsNoBand) {
  for (const BandRowCase& row : kBandRows) {
    SCOPED_TRACE(std::string("band ") + row.band);
    const float lower = std::strtof(row.lower, nullptr);   // the nearest single-precision value
    const float upper = std::strtof(row.upper, nullptr);
    EXPECT_EQ(BandLetterOf(lower), row.band) << row.lower;
    EXPECT_EQ(BandLetterOf(upper), row.band) << row.upper;
    EXPECT_EQ(BandLetterOf(std::nextafter(lower, 0.0f)), 'Z') << "just under " << row.lower;
    EXPECT_EQ(BandLetterOf(std::nextafter(upper, 1e9f)), 'Z') << "just over " << row.upper;
    EXPECT_EQ(BandLetterOf(std::nextafter(lower, 1e9f)), row.band) << "just over " << row.lower;
    EXPECT_EQ(BandLetterOf(std::nextafter(upper, 0.0f)), row.band) << "just under " << row.upper;

    // The same as the texts a user types: the edge, and 1 kHz either side.
    char text[32];
    const struct { double mhz; char band; } typed[] = {
        {std::strtod(row.lower, nullptr), row.band},
        {std::strtod(row.upper, nullptr), row.band},
        {std::strtod(row.lower, nullptr) - 0.001, 'Z'},
        {std::strtod(row.upper, nullptr) + 0.001, 'Z'},
    };
    for (const auto& t : typed) {
      std::snprintf(text, sizeof text, "%.3f", t.mhz);
      char band = '?';
      std::string modeClass;
      ClassifyBand(text, "CW", band, modeClass);
      EXPECT_EQ(band, t.band) << "frequency '" << text << "'";
      EXPECT_EQ(BandMetres(band), t.band == 'Z' ? "??" : row.metres) << "frequency '" << text << "'";
    }
  }
}

TEST(BandsTest, ModeTextGivesModeClassWithFourBlanks) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "??    "},      {"    ", "??    "},   {"CW", "CW    "},     {"CWN", "CW    "},
      {"CW  ", "CW    "},  {"FSK", "FSK    "},  {"RTTY", "RTTY    "}, {"USB", "Phone    "},
      {"LSB", "Phone    "}, {"FM", "Phone    "}, {"ACWN", "CW    "},  {"XCW", "XCW    "},
  };
  for (const auto& [mode, expected] : cases) {
    char band = '?';
    std::string modeClass;
    ClassifyBand("14.025", mode, band, modeClass);
    EXPECT_EQ(modeClass, expected) << "mode '" << mode << "'";
  }
}

TEST(BandsTest, LeadingNumberReadsDigitsAndOnePoint) {
  EXPECT_FLOAT_EQ(LeadingNumber("14.025 MHz"), 14.025f);
  EXPECT_FLOAT_EQ(LeadingNumber(" 3.5"), 3.5f);
  EXPECT_EQ(LeadingNumber("x14"), 0.0f);
  EXPECT_EQ(LeadingNumber(""), 0.0f);
}

}  // namespace
