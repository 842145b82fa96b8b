// SPDX-License-Identifier: MIT
// The radio's 11 hertz digits and the frequency text, both ways, with the MHz width of the
// identified model.
#include <gtest/gtest.h>
#include "radio/RadioLink.h"
#include "radio/RadioState.h"

namespace {

TEST(FrequencyTextTest, TextToDigitsWithTheModelsMhzWidth) {
  // The text splits into five MHz digits, three kHz digits and two digits of tens of hertz, and a
  // 0 fills the units: "14.025.00" gives 00014 + 025 + 00 + 0. One dot after a large number means
  // kHz, so "14025.0" and "14.025.00" give the same digits.
  const struct { int model; const char* text; const char* digits; } cases[] = {
      {0, "14.025.00", "00014025000"},
      {0, "7.025.00", "00007025000"},
      {0, "14025.0", "00014025000"},      // a cluster spot in kHz
      {0, " 3505.0", "00003505000"},
      {0, "14.0251", "00014025100"},      // plain MHz
      {4, "28.5", "00028500000"},
      {3, "14.", "00014000000"},
      {1, "144.200.00", "00144200000"},   // TS-711: MHz width 4
      {7, "430.100.50", "00430100500"},
      {9, "21.300.00", "00021300000"},
  };
  for (const auto& c : cases) {
    // Radio() is shared by the whole test program, so each case starts from a fresh state and sets
    // only the model.
    Radio() = RadioState();
    Radio().modelNumber = c.model;
    EXPECT_EQ(TextToDigits(c.text), c.digits) << c.text << " on model " << c.model;
  }
  Radio() = RadioState();
}

TEST(FrequencyTextTest, DigitsToTextDropsLeadingZerosAndTheUnitsOfHertz) {
  // The last digit is cut, not rounded: 00007025009 still shows 7.025.00. Below 1 MHz nothing
  // stands before the first dot.
  const struct { const char* digits; const char* text; } cases[] = {
      {"00014025000", "14.025.00"},
      {"00144200000", "144.200.00"},
      {"00007025009", "7.025.00"},
      {"00000136000", ".136.00"},
      {"00000000000", ".000.00"},
      {"0001402", "14.02 .  "},   // a short reply shows blanks where digits are missing
  };
  for (const auto& c : cases) EXPECT_EQ(FrequencyText(c.digits), c.text) << c.digits;
  std::string mhz, khz, hz;
  DigitsToText("01296100000", mhz, khz, hz);
  EXPECT_EQ(mhz, "1296");
  EXPECT_EQ(khz, "100");
  EXPECT_EQ(hz, "00");
}

TEST(FrequencyTextTest, ModeNamesOfTheModeDigits) {
  const char* names[] = {"LSB", "USB", "CW", "FM", "AM", "FSK", "CWN"};
  // The mode digits count from '1', so index 0 pairs with "1" and index 6 with "7".
  for (int i = 0; i < 7; ++i) EXPECT_EQ(ModeName(std::string(1, char('1' + i))), names[i]);
  EXPECT_EQ(ModeName("8"), "");
  EXPECT_EQ(ModeName("0"), "");
  EXPECT_EQ(ModeName(""), "");
}

TEST(FrequencyTextTest, AWholeWidthPortKeepsEveryMhzDigit) {
  Radio() = RadioState();
  Radio().modelNumber = 9;
  Radio().wholeFrequency = true;
  const struct { const char* text; const char* digits; } cases[] = {
      {"7.025.00", "00007025000"},   {"14.025.00", "00014025000"},  {"50.125.00", "00050125000"},
      {"144.200.00", "00144200000"}, {"432.100.00", "00432100000"}, {"1296.200.00", "01296200000"},
      {"145.0001", "00145000100"},   {"1296.2", "01296200000"},     {"14.0251", "00014025100"},
      {"14025.0", "00014025000"},    {" 3505.0", "00003505000"},   // kHz values as before
  };
  for (const auto& c : cases) EXPECT_EQ(TextToDigits(c.text), c.digits) << c.text;
  Radio().wholeFrequency = false;
  // With the flag off the same text comes out as 14.420 MHz, so the flag and not the text decides
  // the width.
  EXPECT_EQ(TextToDigits("144.200.00"), "00014420000") << "a TS-850S keeps its model's width";
  Radio() = RadioState();
}

// The last case has eleven characters, so the length alone is not enough: its ";" would end the
// command early on the radio.
TEST(FrequencyTextTest, OnlyElevenDigitsAboveZeroAreSendable) {
  EXPECT_TRUE(FrequencySendable("00014025000"));
  EXPECT_FALSE(FrequencySendable("00000000000"));
  EXPECT_FALSE(FrequencySendable("0001402500"));
  EXPECT_FALSE(FrequencySendable("0001402500;"));
}

}  // namespace
