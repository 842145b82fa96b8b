// SPDX-License-Identifier: MIT
// Spot lines as nodes send them on every band: the frequency however wide, the callsign
// checked and upper-cased, short lines, and the mode a picked spot is worked in.
#include <gtest/gtest.h>
#include <string>
#include "packet/CollectSpots.h"
#include "packet/PacketState.h"
#include "logstore/Callsign.h"
#include "packet/SpotMode.h"
#include "SpotLines.h"

namespace {

// Feeds spot lines to CollectSpots and checks what it leaves in the packet state: the count, the
// slot text for the list and the full kHz value kept beside each slot. No screen or port is
// involved, so resetting that state is the whole set-up. The two plain tests check IsCallsign and
// SpotMode by themselves.
class SpotParsingTest : public ::testing::Test {
 protected:
  void SetUp() override { Packet() = PacketState(); }
  static int Count() { return Packet().spotCount; }
  // Slots are counted from 1 here, whereas spotKhz is indexed from 0: Slot(10) belongs to
  // spotKhz[9].
  static const std::string& Slot(int n) { return Packet().spots[n - 1]; }
};

TEST_F(SpotParsingTest, FrequenciesOfEveryBand) {
  // The list column has seven characters. A frequency that fits is right-aligned in kHz; a wider
  // one is shown in MHz and cut, so 1296200.0 becomes "1296.20". The digits lost there survive in
  // spotKhz.
  const struct { const char* band; const char* khz; const char* column; } cases[] = {
      {"160 m", "1832.5", " 1832.5"},      {"80 m", "3505.0", " 3505.0"},
      {"20 m", "14025.0", "14025.0"},      {"6 m", "50110.0", "50110.0"},
      {"2 m", "144200.0", "144.200"},      {"70 cm", "432100.0", "432.100"},
      {"23 cm", "1296200.0", "1296.20"},   {"3 cm", "10368100.0", "10368.1"},
  };
  for (const auto& c : cases) {
    SetUp();
    const std::string line = SpotLine(c.khz, "OK1ABC");
    // The parts add up to 77: 24 up to the frequency's end, 2 blanks, 13 for the callsign, 31 for
    // the comment, 4 for the time and 3 for "Z", CR and LF.
    ASSERT_EQ(line.size(), 77u) << c.band;
    CollectSpots(line);
    ASSERT_EQ(Count(), 1) << c.band;
    EXPECT_EQ(Slot(1).substr(0, 7), c.column) << c.band;
    EXPECT_EQ(Packet().spotKhz[0], c.khz) << c.band;
    EXPECT_EQ(Slot(1).substr(9, 12), "OK1ABC      ") << c.band << ": the rest keeps its columns";
  }
}

// The kHz of a wide frequency goes with its slot when older slots are dropped.
TEST_F(SpotParsingTest, TheFrequencyMovesWithItsSlot) {
  CollectSpots(SpotLine("144200.0", "G4ABC"));
  // Twelve spots go into ten slots, so G4ABC and DL0AA drop out. Slot 1 is then DL1AA, and its kHz
  // must be 14025.0, not the 144200.0 that stood there first.
  for (int i = 0; i < 10; ++i) CollectSpots(SpotLine("14025.0", "DL" + std::to_string(i) + "AA"));
  CollectSpots(SpotLine("10368100.0", "F5XY"));
  ASSERT_EQ(Count(), 10);
  EXPECT_EQ(Packet().spotKhz[0], "14025.0");
  EXPECT_EQ(Packet().spotKhz[9], "10368100.0");
  EXPECT_EQ(Slot(10).substr(9, 4), "F5XY");
}

TEST_F(SpotParsingTest, TheCallsignMustBeACallsign) {
  // The literal after \x07 is split because "A" and "B" would otherwise be read as further hex
  // digits of the escape.
  const struct { const char* name; std::string call; bool taken; const char* stored; } cases[] = {
      {"plain", "JA1ABC", true, "JA1ABC      "},
      {"lower case is made upper case", "ja1abc", true, "JA1ABC      "},
      {"a portable call", "VK0/DL1ABC", true, "VK0/DL1ABC  "},
      {"shell syntax", "$(touch P2)", false, ""},
      {"a semicolon", "W1;>PWN", false, ""},
      {"a control byte", "K1\x07" "AB", false, ""},
      {"an escape sequence", "\x1B[2JK1AB", false, ""},
      {"a blank inside", "K1 AB", false, ""},
      {"no callsign", "", false, ""},
  };
  for (const auto& c : cases) {
    SetUp();
    // The return value is empty for a spot that was taken and otherwise holds a line giving the
    // reason.
    const std::string refused = CollectSpots(SpotLine("14025.0", c.call));
    EXPECT_EQ(Count(), c.taken ? 1 : 0) << c.name;
    if (c.taken) {
      EXPECT_EQ(Slot(1).substr(9, 12), c.stored) << c.name;
      EXPECT_EQ(refused, "") << c.name;
    } else {
      EXPECT_EQ(refused.rfind("Spot not taken: ", 0), 0u) << c.name << ": " << refused;
      EXPECT_EQ(refused.find_first_of("$;\x07\x1B"), std::string::npos) << "the reason shows no raw bytes";
    }
  }
}

TEST_F(SpotParsingTest, ACallsignLongerThanItsColumnIsRefused) {
  std::string line = SpotLine("14025.0", "ABCDEFGHIJKL");
  // The callsign starts at index 26 and fills twelve characters, so index 38 is the separator that
  // is overwritten.
  line[38] = 'M';  // the 13th character runs into the separator before the comment
  EXPECT_EQ(CollectSpots(line), "Spot not taken: callsign longer than its column\r\n");
  EXPECT_EQ(Count(), 0);
}

TEST(SpotCallsignTest, IsCallsign) {
  // Lower case is refused here, so upper-casing "ja1abc" is not this function's work.
  const struct { const char* call; bool ok; } cases[] = {
      {"W1AW", true}, {"VK0/DL1ABC", true}, {"4X1AB/P", true}, {"", false}, {"w1aw", false},
      {"W1 AW", false}, {"W1AW;", false}, {"$(X)", false}, {"W1\x7F", false}, {"W1\xC4", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsCallsign(c.call), c.ok) << c.call;
}

// A line that ends before its time column must not take the next spot's start with it.
TEST_F(SpotParsingTest, AShortLineDoesNotSwallowTheNextSpot) {
  // The short lines cover a missing comment and time, a bare prefix, and a lower-case prefix ended
  // by a line feed alone. None of them may become a spot itself, so the count stays at 1.
  const std::string shortLines[] = {"DX de K1ABC: 14025.0 JA1ABC\r\n", "DX de\r\n",
                                    "dx de N0CALL:  7025.0  W1AW   cq\n"};
  for (const std::string& shortLine : shortLines) {
    SetUp();
    CollectSpots(shortLine + SpotLine("21025.0", "VK2XX"));
    ASSERT_EQ(Count(), 1) << shortLine;
    EXPECT_EQ(Slot(1).substr(0, 21), "21025.0  VK2XX       ") << shortLine;
  }
  // Also when the short line's end comes in a later read.
  SetUp();
  // The unfinished line has to be kept between calls, and its line end must close it before the
  // next spot begins.
  CollectSpots("DX de K1ABC: 14025.0 JA1ABC");
  CollectSpots("\r\n" + SpotLine("21025.0", "VK2XX"));
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Slot(1).substr(9, 5), "VK2XX");
}

TEST(SpotModeTest, FromTheCommentElseTheBandPlan) {
  // A mode in the comment beats the band plan, but only as a whole word: "CWOPS" at 14200 kHz
  // still gives USB. SSB takes its sideband from the frequency, LSB at 3505 and USB at 21300.
  // Where neither source gives a mode, as at 14085 without a comment, the result is empty.
  const struct { const char* comment; double khz; const char* mode; } cases[] = {
      {"", 3505.0, "CW"},               {"", 14025.0, "CW"},
      {"", 14195.0, "USB"},             {"", 7150.0, "LSB"},
      {"", 14074.0, "FT8"},             {"", 145500.0, "FM"},
      {"", 144300.0, "USB"},            {"", 14085.0, ""},
      {"", 10368100.0, ""},             {"SSB up 5", 3505.0, "LSB"},
      {"ssb", 21300.0, "USB"},          {"cq cw 599", 14200.0, "CW"},
      {"FT8 -12dB", 50313.0, "FT8"},    {"RTTY contest", 14085.0, "RTTY"},
      {"fm simplex", 145500.0, "FM"},   {"PSK31", 14070.0, "PSK"},
      {"CWOPS", 14200.0, "USB"},        {"tnx QSO", 14025.0, "CW"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpotMode(c.comment, c.khz), c.mode) << "'" << c.comment << "' " << c.khz;
}

}  // namespace
