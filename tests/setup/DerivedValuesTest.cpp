// SPDX-License-Identifier: MIT
// Values derived from the configuration: numbers out of texts, ports, line settings, UTC
// offset, the port 3/4 definitions.
#include <gtest/gtest.h>

#include "setup/Config.h"
#include "setup/DerivedValues.h"
#include "setupscreen/LoadConfig.h"
#include "setup/PortDefinitions.h"

namespace {

// Checks how typed setting texts become the numbers the program works with. NumericValue and
// RoundedValue are tested directly; the other tests put texts into the shared Cfg(), call
// ComputeDerivedValues and look at the derived fields of the same record. DefineExtraPorts follows
// that call and fills PortDefs(). Both records are shared, so they are reset before and after each
// test.
class DerivedValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Cfg() = Config{};
    PortDefs() = PortDefinitions{};
  }
  void TearDown() override { SetUp(); }
};

// Reading stops at the first character that cannot continue the number: "12abc" is 12, "0x10" is
// 0, and "1e" is 1 because the exponent has no digits. D works as an exponent letter like E. A
// number too large for a double, such as 1e999, gives 0.
TEST_F(DerivedValuesTest, NumericValueOfATextIsItsLeadingNumber) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"", 0},       {"   ", 0},      {"  12", 12},    {"12abc", 12},  {"abc12", 0},
      {"-5.5", -5.5}, {"+3", 3},      {".5", 0.5},     {"-.25h", -0.25}, {"1e2", 100},
      {"1D2", 100},  {"1e", 1},       {"-", 0},        {".", 0},       {" 7 8", 7},
      {"inf", 0},    {"nan", 0},      {"0x10", 0},     {"1e999", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
}

// A value beyond the int range stops at the limit, so 1e30 gives 2147483647.
TEST_F(DerivedValuesTest, RoundingTakesHalvesToEven) {
  struct Case { const char* text; int value; };
  const Case cases[] = {{"0.5", 0}, {"1.5", 2}, {"2.5", 2}, {"3.5", 4}, {"-2.5", -2},
                        {"2.51", 3}, {"3.49", 3}, {"-0.6", -1}, {"1e30", 2147483647}};
  for (const Case& c : cases) EXPECT_EQ(RoundedValue(c.text), c.value) << c.text;
}

// A port above 4 falls back to 1 for the radio and 2 for the TNC, as 7 and 9 show. Fractions round
// to even, so 1.5 and 2.5 both give 2. Zero and negative numbers mean not present, though -1 stays
// in radioPort.
TEST_F(DerivedValuesTest, PortsAndPresence) {
  struct Case { const char* radioText; const char* tncText; int radio, tnc; bool radioOn, tncOn; };
  const Case cases[] = {
      {"0", "0", 0, 0, false, false},   {"7", "9", 1, 2, true, true},
      {"4", "4", 4, 4, true, true},     {"5", "5", 1, 2, true, true},
      {"1.5", "2.5", 2, 2, true, true}, {"COM2", " 3", 0, 3, false, true},
      {"-1", "", -1, 0, false, false},
  };
  for (const Case& c : cases) {
    Cfg().radioPortText = c.radioText;
    Cfg().tncPortText = c.tncText;
    ComputeDerivedValues();
    EXPECT_EQ(Cfg().radioPort, c.radio) << c.radioText;
    EXPECT_EQ(Cfg().tncPort, c.tnc) << c.tncText;
    EXPECT_EQ(Cfg().radioPresent, c.radioOn) << c.radioText;
    EXPECT_EQ(Cfg().tncPresent, c.tncOn) << c.tncText;
  }
}

// Only capital O and E have codes of their own; other texts, a small o included, count as no
// parity.
TEST_F(DerivedValuesTest, LineSettingsAndParityCodes) {
  struct Case { const char* parity; int code; };
  const Case cases[] = {{"N", 0}, {"O", 1}, {"E", 2}, {"", 0}, {"M", 0}, {"o", 0}};
  for (const Case& c : cases) {
    Cfg().parity = c.parity;
    ComputeDerivedValues();
    EXPECT_EQ(Cfg().parityCode, c.code) << c.parity;
  }
  Cfg().tncBaudText = "9600";
  Cfg().dataBitsText = "7";
  Cfg().stopBitsText = "2";
  ComputeDerivedValues();
  EXPECT_EQ(Cfg().tncBaud, 9600);
  EXPECT_EQ(Cfg().dataBits, 7);
  EXPECT_EQ(Cfg().stopBits, 2);
}

// Days are hours divided by 24: 6 gives 0.25.
TEST_F(DerivedValuesTest, UtcOffsetInDays) {
  struct Case { const char* hours; double days; };
  const Case cases[] = {{"0", 0}, {"6", 0.25}, {"-5", -5.0 / 24}, {"5.5", 5.5 / 24},
                        {"-3.75", -3.75 / 24}, {"EST", 0},
                        // At most 24 hours either way: one day.
                        {"24", 1}, {"1000000", 1}, {"1e308", 1}, {"-30", -1}};
  for (const Case& c : cases) {
    Cfg().utcHoursText = c.hours;
    ComputeDerivedValues();
    EXPECT_DOUBLE_EQ(Cfg().utcOffsetDays, c.days) << c.hours;
  }
}

TEST_F(DerivedValuesTest, Ports3And4GetTheirAddressWhenUsed) {
  Cfg().radioPortText = "3";
  Cfg().tncPortText = "1";
  ComputeDerivedValues();
  DefineExtraPorts();
  EXPECT_TRUE(PortDefs().port3.defined);
  EXPECT_EQ(PortDefs().port3.baseAddress, 0x3E8);
  EXPECT_EQ(PortDefs().port3.irq, 2);
  EXPECT_FALSE(PortDefs().port4.defined);

  // Both calls are repeated because a changed text has no effect on the derived port by itself.
  Cfg().tncPortText = "4";
  ComputeDerivedValues();
  DefineExtraPorts();
  EXPECT_TRUE(PortDefs().port4.defined);
  EXPECT_EQ(PortDefs().port4.baseAddress, 0x2E8);
  EXPECT_EQ(PortDefs().port4.irq, 5);
}

TEST_F(DerivedValuesTest, NoPortDefinedWithoutRadioOrTnc) {
  ComputeDerivedValues();
  DefineExtraPorts();
  EXPECT_FALSE(PortDefs().port3.defined);
  EXPECT_FALSE(PortDefs().port4.defined);
}

}  // namespace
