// SPDX-License-Identifier: MIT
// Matching a callsign against the log index: exact 12-character fields, most recent first,
// per band and mode class; and the partial-call listing.
#include <gtest/gtest.h>

#include <vector>
#include "logging/DupeCheck.h"

namespace {

// Checks the two searches of the log index. Entry builds one row with the callsign padded to its
// field, and SmallIndex puts six in log order behind an unused row 0, which leaves 0 free to mean
// that nothing was found. FindEarlierQso compares whole callsigns and returns the highest matching
// row, while PartialCallMatches accepts the text anywhere in a callsign and lists rows upwards to
// a limit.
IndexEntry Entry(const std::string& call, char band, const std::string& modeClass) {
  IndexEntry e;
  e.callsign = FitField(call, 12);
  e.band = band;
  e.modeClass = modeClass;
  return e;
}

// The tests expect row numbers, so a row inserted in the middle shifts their results; add new ones
// at the end.
std::vector<IndexEntry> SmallIndex() {
  return {IndexEntry(),                 // entry 0 is not used
          Entry("W1XYZ/3", 'E', "CW"),  // 1
          Entry("W1XYZ", 'E', "CW"),    // 2
          Entry("K1ABC", 'C', "Ph"),    // 3
          Entry("W1XYZ", 'C', "Ph"),    // 4
          Entry("DL1XYZ", 'G', "RT"),   // 5
          Entry("G3ZZZ", 'E', "??")};   // 6
}

// With perBand false, band and modeClass must not count: those cases pass band Z, which no row
// has, and still find their station.
struct MatchCase {
  const char* name;
  const char* call;
  bool perBand;
  char band;
  const char* modeClass;
  int expected;
};

TEST(DupeMatchTest, FindsTheMostRecentExactMatch) {
  std::vector<IndexEntry> index = SmallIndex();
  // Only the first two characters of the mode class decide, so "Phone" finds a row marked Ph and
  // "RTTY" one marked RT.
  const MatchCase cases[] = {
      {"most recent of two", "W1XYZ", false, 'Z', "??    ", 4},
      {"portable call is another station", "W1XYZ/3", false, 'Z', "??    ", 1},
      {"no prefix match", "W1XY", false, 'Z', "??    ", 0},
      {"no suffix match", "1XYZ", false, 'Z', "??    ", 0},
      {"unknown station", "VE3AAA", false, 'Z', "??    ", 0},
      {"same band and class", "W1XYZ", true, 'E', "CW    ", 2},
      {"same band, other class", "K1ABC", true, 'C', "CW    ", 0},
      {"phone class on 40 m", "W1XYZ", true, 'C', "Phone    ", 4},
      {"other band", "W1XYZ", true, 'G', "CW    ", 0},
      {"RTTY class", "DL1XYZ", true, 'G', "RTTY    ", 5},
      {"no mode", "G3ZZZ", true, 'E', "??    ", 6},
      {"CW is not ??", "G3ZZZ", true, 'E', "CW    ", 0},
  };
  for (const MatchCase& c : cases) {
    EXPECT_EQ(FindEarlierQso(index, 6, c.call, c.perBand, c.band, c.modeClass), c.expected)
        << c.name;
  }
}

TEST(DupeMatchTest, SearchStopsAtTheCount) {
  std::vector<IndexEntry> index = SmallIndex();
  // With a count of 3, row 4 is out of reach, so the older W1XYZ in row 2 is found.
  EXPECT_EQ(FindEarlierQso(index, 3, "W1XYZ", false, 'Z', "??    "), 2);
  EXPECT_EQ(FindEarlierQso(index, 0, "W1XYZ", false, 'Z', "??    "), 0);
  EXPECT_EQ(FindEarlierQso(index, 99, "G3ZZZ", false, 'Z', "??    "), 6);  // index is shorter
}

TEST(DupeMatchTest, PartialCallListsContainingCallsignsInLogOrder) {
  std::vector<IndexEntry> index = SmallIndex();
  EXPECT_EQ(PartialCallMatches(index, 6, "XYZ", 14), (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(PartialCallMatches(index, 6, "/3", 14), (std::vector<int>{1}));
  EXPECT_EQ(PartialCallMatches(index, 6, "QQ", 14), (std::vector<int>{}));
  // An empty pattern occurs in every callsign; the list stops at the limit.
  EXPECT_EQ(PartialCallMatches(index, 6, "", 3), (std::vector<int>{1, 2, 3}));
  // Thirty callsigns all contain the empty pattern, so only the limit can cut the list to 14.
  std::vector<IndexEntry> many{IndexEntry()};
  for (int i = 0; i < 30; ++i) many.push_back(Entry("K" + std::to_string(i) + "AA", 'E', "CW"));
  EXPECT_EQ(PartialCallMatches(many, 30, "", 14).size(), 14u);
}

}  // namespace
