// SPDX-License-Identifier: MIT
// STATES.LIB read as a stream of values, the substring match of the state, bad values, and the
// shipped file's order.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "dxdata/StateInfo.h"
#include "platform/Process.h"
#include "DxTestSupport.h"

namespace {

TEST(ParseStatesTest, ValuesInSequence) {
  std::vector<StateEntry> e = ParseStates(
      "PA,40.9,-77.8,Pennsylvania\r\n"
      "  NY , 42.9 ,-75.5,\r\n"          // blanks before a comma belong to a text
      "\r\n"                             // a blank line between entries
      "TX,31.5\r\n-99.3,Lone Star, big\r\n"   // line ends separate values like commas
      "CO,39,-105.5");                   // the comment missing at the end of the file
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].code, "PA");
  EXPECT_FLOAT_EQ(e[0].latitude, 40.9f);
  EXPECT_FLOAT_EQ(e[0].longitude, -77.8f);
  EXPECT_EQ(e[0].comment, "Pennsylvania");
  EXPECT_EQ(e[1].code, "NY ");
  EXPECT_FLOAT_EQ(e[1].latitude, 42.9f);
  EXPECT_EQ(e[1].comment, "");
  EXPECT_EQ(e[2].code, "TX");
  EXPECT_FLOAT_EQ(e[2].longitude, -99.3f);
  EXPECT_EQ(e[2].comment, "Lone Star");
  EXPECT_EQ(e[3].code, "big");         // what follows the third comma starts the next entry
  EXPECT_FALSE(e[3].valid);            // "CO" is no latitude
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(e[i].valid) << i;
}

TEST(ParseStatesTest, BadValuesMakeUnusableEntries) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"PA,40.9,-77.8,ok", true},
      {"PA,,-77.8,no latitude", false},
      {"PA,40.9,,no longitude", false},
      {"PA,N40,-77.8,letters", false},
      {"PA,40.9x,-77.8,trailing letters", false},
      {"PA,-inf,-77.8,infinite", false},
      {"PA,1e5,-77.8,exponent", false},
      {"PA,+40.9,-77.8,plus sign", true},
      {"PA", false},
      {"PA,40.9", false},
  };
  for (const auto& c : cases) {
    std::vector<StateEntry> e = ParseStates(c.text);
    ASSERT_EQ(e.size(), 1u) << c.text;
    EXPECT_EQ(e[0].valid, c.valid) << c.text;
    EXPECT_EQ(FindState(e, "PA ") == 0, c.valid) << c.text;
  }
  EXPECT_TRUE(ParseStates("").empty());
  EXPECT_TRUE(ParseStates("\r\n\r\n   \r\n").empty());
}

TEST(FindStateTest, CodeOccurringInsideTheState) {
  std::vector<StateEntry> e = ParseStates(
      "ALB,55,-114.7,\r\nAL,32.8,-86.8,\r\nA,1,1,\r\nPA,40.9,-77.8,\r\n,0,0,any\r\n");
  const struct {
    const char* state;
    int entry;
  } cases[] = {
      {"ALB", 0},
      {"AL ", 1},
      {"PA ", 2},    // the one-letter code A comes first
      {"NY ", 4},    // the empty code matches every state
      {"   ", 4},
  };
  for (const auto& c : cases) EXPECT_EQ(FindState(e, c.state), c.entry) << c.state;
  EXPECT_EQ(FindState(ParseStates("PA,40.9,-77.8,\r\n"), "NY "), -1);
  EXPECT_EQ(FindState(ParseStates("PAX,40.9,-77.8,\r\n"), "PA "), -1);   // longer than the state
}

// Each code of the shipped file finds its own entry: no earlier code occurs inside it.
TEST(ShippedStatesTest, NoCodeShadowsALaterOne) {
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(platform::DataFilePath("STATES.LIB"), bytes));
  std::vector<StateEntry> e = ParseStates(bytes);
  ASSERT_GE(e.size(), 64u);   // 50 states, DC and the 13 provinces and territories
  for (size_t i = 0; i < e.size(); ++i) {
    ASSERT_TRUE(e[i].valid) << e[i].code;
    EXPECT_FALSE(e[i].code.empty());
    EXPECT_LE(e[i].code.size(), 3u) << e[i].code;
    EXPECT_EQ(FindState(e, DxTest::Pad(e[i].code, 3)), static_cast<int>(i)) << e[i].code;
    EXPECT_GE(e[i].latitude, 18.0f) << e[i].code;    // North America
    EXPECT_LE(e[i].latitude, 72.0f) << e[i].code;
    EXPECT_LE(e[i].longitude, -52.0f) << e[i].code;
    EXPECT_GE(e[i].longitude, -170.0f) << e[i].code;
  }
  for (const char* code : {"PA", "CA", "TX", "DC", "AK", "HI", "ON", "QC", "BC", "NU", "YT"}) {
    EXPECT_GE(FindState(e, DxTest::Pad(code, 3)), 0) << code;
  }
  EXPECT_EQ(e[FindState(e, "ALB")].comment, "Alberta");
  EXPECT_EQ(e[FindState(e, "AL ")].comment, "Alabama");
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);
}

}  // namespace

namespace {

// Whatever bytes the file holds, reading it ends, and a usable entry has real coordinates.
TEST(ParseStatesTest, ArbitraryBytes) {
  std::mt19937 random(5);
  const std::string alphabet = "PA,.-+ 0123456789\r\n\t\"xE";
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    int length = static_cast<int>(random() % 200);
    for (int i = 0; i < length; ++i) bytes += alphabet[random() % alphabet.size()];
    for (const StateEntry& e : ParseStates(bytes)) {
      if (!e.valid) continue;
      EXPECT_TRUE(std::isfinite(e.latitude) && std::isfinite(e.longitude)) << bytes;
      EXPECT_EQ(e.code.find_first_of(",\r\n"), std::string::npos) << bytes;
    }
  }
}

}  // namespace
