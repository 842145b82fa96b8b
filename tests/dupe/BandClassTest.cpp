// SPDX-License-Identifier: MIT
// dupe-wbl's band and class of a QSO.
#include <gtest/gtest.h>

#include "dupe/BandClass.h"

namespace {

TEST(BandClassTest, FrequencyGivesBandLetterAndMeters) {
  struct Case { const char* frequency; char letter; const char* meters; };
  const Case cases[] = {
      {"14.025", 'E', "20"},  {"20", 'E', "20"},       {"1.9", 'A', "160"},
      {"2", 'K', "2"},        {"5.0", 'L', "???"},     {"14.025.00", 'E', "20"},
      {"29.7", 'I', "10"},    {"29.71", 'L', "???"},   {"144.200", 'K', "2"},
      {"", 'L', "???"},       {"abc", 'L', "???"},     {"  7.040", 'C', "40"},
      {"18.068", 'F', "17"},  {"160", 'A', "160"},     {"0x1C", 'L', "???"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frequency);
    const DupeBand band = ClassifyBand(c.frequency);
    EXPECT_EQ(band.letter, c.letter);
    EXPECT_EQ(band.meters, c.meters);
  }
}

// An empty mode counts as Phone, and CWN falls in the same class as RTTY.
TEST(BandClassTest, ModeGivesTheClass) {
  struct Case { const char* mode; const char* cls; };
  const Case cases[] = {{"CWN", "Digital"}, {"LSB", "Phone"}, {"", "Phone"},
                        {"RTTY", "Digital"}, {"FSK", "Digital"}, {"FM", "Phone"}};
  for (const Case& c : cases) EXPECT_EQ(ClassifyMode(c.mode), c.cls) << c.mode;
}

TEST(BandClassTest, SheetMetersOfALetter) {
  EXPECT_EQ(MetersOfLetter('A'), "160");
  EXPECT_EQ(MetersOfLetter('K'), "2");
  EXPECT_EQ(MetersOfLetter('L'), "?");
}

}  // namespace
