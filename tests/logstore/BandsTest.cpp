// SPDX-License-Identifier: MIT
// Band table edges in single precision, the leading-number rule and the mode classes.
#include <gtest/gtest.h>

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
