// SPDX-License-Identifier: MIT
// The spot collector: the cut of a spot line, its drop rules, duplicates, the ten slots and
// the discard of text without a marker.
#include <gtest/gtest.h>
#include <string>
#include "packet/CollectSpots.h"
#include "packet/PacketState.h"
#include "SpotLines.h"

namespace {

// Columns:          1    6          17     24  27           39                             70   75
const std::string kJa1abc =
    "DX de W3LPL:     14025.0  JA1ABC       Up 2 good signal               2130Z\r\n";
// This is the 58 characters of kJa1abc from index 17 to 74, so an offset in a slot is the line's
// index minus 17: the call at index 26 is at slot offset 9, the comment at index 39 is at offset
// 22.
const std::string kJa1abcSpot =
    "14025.0  JA1ABC       Up 2 good signal               2130Z";

class CollectSpotsTest : public ::testing::Test {
 protected:
  // The collector keeps its state in the global Packet(), so it must be reset here; tests that
  // loop over cases call this again by hand, because the fixture runs it just once per test.
  void SetUp() override { Packet() = PacketState(); }
  static int Count() { return Packet().spotCount; }
  // Slots are numbered from 1 here, while the array starts at 0, so n must be at least 1.
  static const std::string& Slot(int n) { return Packet().spots[n - 1]; }
};

TEST_F(CollectSpotsTest, TheLayoutLineBecomesASpot) {
  ASSERT_EQ(kJa1abc.size(), 77u);
  CollectSpots(kJa1abc);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Slot(1).size(), 58u);
  EXPECT_EQ(Slot(1).substr(0, 7), "14025.0");
  EXPECT_EQ(Slot(1).substr(9, 12), "JA1ABC      ");
  EXPECT_EQ(Slot(1).substr(22, 16), "Up 2 good signal");
  EXPECT_EQ(Slot(1).back(), 'Z');
  EXPECT_EQ(Slot(1).substr(0, 54), kJa1abcSpot.substr(0, 54));
  EXPECT_EQ(Slot(2), std::string(58, '\0')) << "unused slots hold NUL characters";
}

TEST_F(CollectSpotsTest, TheMarkerInAnyCase) {
  for (const char* marker : {"DX de ", "dx de ", "DX DE ", "Dx De "}) {
    SetUp();
    CollectSpots(std::string(marker) + kJa1abc.substr(6));
    EXPECT_EQ(Count(), 1) << marker;
  }
  SetUp();
  // Without the blank between DX and DE the marker does not match, even though the rest of the
  // line is a complete spot.
  CollectSpots("DXDE " + kJa1abc.substr(6));
  EXPECT_EQ(Count(), 0);
}

TEST_F(CollectSpotsTest, ALineMayComeInPiecesAndAfterOtherText) {
  std::string text = "W3LPL de KB8NW>\r\nTo ALL de N6TR: contest starts\r\n" + kJa1abc;
  // The marker is six characters and each piece at most five, so it can be found only in text
  // accumulated over several calls.
  for (size_t at = 0; at < text.size(); at += 5) CollectSpots(text.substr(at, 5));
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Slot(1).substr(9, 6), "JA1ABC");
}

TEST_F(CollectSpotsTest, DropRules) {
  struct Case { const char* name; std::string line; };
  std::string early = kJa1abc;
  // Index 40 is offset 23 of the cut; the line keeps its length and its Z, so the carriage return
  // alone causes the drop.
  early[40] = '\r';   // a carriage return inside the 58 characters
  // The short line ends at index 45, inside the cut, and the text after it supplies enough
  // characters for the cut to be made.
  std::string shortLine = "DX de W3LPL:     14025.0  JA1ABC  short 2130Z\r\n"
                          "text that follows the short line to make it long enough\r\n";
  const Case cases[] = {
      {"carriage return inside", early},
      {"no Z in column 75", "DX de W3LPL:     14025.0  JA1ABC       Up 2 good signal           2130 \r\n"},
      {"a short line then other text", shortLine},
  };
  for (const Case& c : cases) {
    SetUp();
    CollectSpots(c.line);
    EXPECT_EQ(Count(), 0) << c.name;
  }
}

TEST_F(CollectSpotsTest, TheSameSpotIsStoredOnce) {
  CollectSpots(kJa1abc);
  CollectSpots(kJa1abc);
  // A different spot in between shows that a duplicate is looked for among the stored spots, not
  // just against the latest one.
  CollectSpots(SpotLine("21025.0", "VK2XX", "", "2131"));
  CollectSpots(kJa1abc);
  EXPECT_EQ(Count(), 2);
}

TEST_F(CollectSpotsTest, TheEleventhSpotDropsTheOldest) {
  // The calls differ so that none counts as a duplicate; DL0AA falls out, the rest move down one
  // slot, and DL10AA takes the tenth.
  for (int i = 0; i < 11; ++i) CollectSpots(SpotLine("14025.0", "DL" + std::to_string(i) + "AA", "", "2130"));
  ASSERT_EQ(Count(), 10);
  EXPECT_EQ(Slot(1).substr(9, 4), "DL1A");
  EXPECT_EQ(Slot(10).substr(9, 5), "DL10A");
}

TEST_F(CollectSpotsTest, SeveralLinesInOneChunkAreAllKept) {
  std::string burst;
  for (int i = 0; i < 4; ++i) burst += SpotLine(" 3505.0", "G" + std::to_string(i) + "ABC", "", "0100");
  CollectSpots(burst);
  ASSERT_EQ(Count(), 4);
  EXPECT_EQ(Slot(1).substr(0, 7), " 3505.0");
  EXPECT_EQ(Slot(4).substr(9, 5), "G3ABC");
  // Less than one full spot line may be left over once the burst is consumed.
  EXPECT_LT(Packet().accumulator.size(), 75u);
}

TEST_F(CollectSpotsTest, TextWithoutTheMarkerIsDiscardedBeyond480Characters) {
  CollectSpots(std::string(480, 'x'));
  EXPECT_EQ(Packet().accumulator.size(), 480u);
  // The 481st character empties the whole buffer rather than trimming it to the limit.
  CollectSpots("y");
  EXPECT_TRUE(Packet().accumulator.empty());
  // A marker keeps the text until its line is complete.
  CollectSpots(std::string(470, 'x') + kJa1abc.substr(0, 30));
  // 470 + 30 characters exceed the limit of 480, yet they stay because the marker is among them.
  EXPECT_EQ(Packet().accumulator.size(), 500u);
  CollectSpots(kJa1abc.substr(30));
  EXPECT_EQ(Count(), 1);
}

// A node that starts a wide frequency in column 18 lets it run into column 25.
TEST_F(CollectSpotsTest, VhfFrequencyFromColumn18IsReadWhole) {
  std::string line = "DX de W3LPL:     144200.0 K1JT         FN20 EME                       2130Z\r\n";
  CollectSpots(line);
  ASSERT_EQ(Count(), 1);
  // The eight-character kHz value does not fit the seven-character field, so the slot shows it in
  // MHz, while spotKhz, indexed from 0, keeps the text as received.
  EXPECT_EQ(Slot(1).substr(0, 7), "144.200");
  EXPECT_EQ(Packet().spotKhz[0], "144200.0");
  EXPECT_EQ(Slot(1).substr(9, 4), "K1JT");
}

TEST_F(CollectSpotsTest, ControlCharactersInTheCommentAreKeptAsTheyCame) {
  std::string line = kJa1abc;
  // Four characters replace four, which leaves the Z in column 75 and the line acceptable.
  line.replace(39, 4, "\x1B[2J");
  CollectSpots(line);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Slot(1).substr(22, 4), "\x1B[2J");
}

}  // namespace
