// SPDX-License-Identifier: MIT
// Field order and skipping of the logging screen's field loop in each mode, and the click
// rectangles.
#include <gtest/gtest.h>

#include <vector>
#include "logging/EntryFields.h"

namespace {

// Walks the loop from field 1 with a step of +1 (Tab) or -1 (Up) and lists the fields reached.
std::vector<int> Walk(const EntryMode& mode, int step, int visits) {
  int last = mode.autoEntry ? 13 : 16;
  int skip = 3;
  int field = ResolveField(1, last, skip, mode);
  std::vector<int> seen{field};
  for (int i = 1; i < visits; ++i) {
    field = ResolveField(field + step, last, skip, mode);
    seen.push_back(field);
  }
  return seen;
}

struct WalkCase {
  const char* name;
  EntryMode mode;
  int step;
  std::vector<int> expected;
};

TEST(EntryFieldsTest, FieldOrderByModeForwardsAndBackwards) {
  const WalkCase cases[] = {
      {"normal automatic Tab", {false, false, true}, 1,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1}},
      {"normal manual Tab", {false, false, false}, 1,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1}},
      {"normal automatic Up", {false, false, true}, -1, {1, 13, 12, 11}},
      {"normal manual Up", {false, false, false}, -1, {1, 16, 15, 14, 13, 12}},
      {"contest automatic Tab, multiplier", {true, true, true}, 1, {1, 2, 3, 4, 8, 9, 10, 1}},
      {"contest automatic Tab, no multiplier", {true, false, true}, 1, {1, 3, 4, 8, 9, 10, 1}},
      {"contest manual Tab", {true, true, false}, 1, {1, 2, 3, 4, 8, 9, 10, 14, 15, 16, 1}},
      {"contest manual Up", {true, true, false}, -1,
       {1, 16, 15, 14, 10, 9, 8, 4, 3, 2, 1}},
      {"contest manual Up, no multiplier", {true, false, false}, -1,
       {1, 16, 15, 14, 10, 9, 8, 4, 3, 1}},
      // Up on CALLSIGN: field 13 is not used, 16 lies past the last field, back to 1.
      {"contest automatic Up", {true, true, true}, -1, {1, 1}},
  };
  for (const WalkCase& c : cases) {
    EXPECT_EQ(Walk(c.mode, c.step, static_cast<int>(c.expected.size())), c.expected) << c.name;
  }
}

TEST(EntryFieldsTest, FieldsOfTheOtherModeAreSkippedWhenReachedDirectly) {
  EntryMode contest{true, false, false};
  int skip = 8;   // as left by REPORT SENT at row 7
  EXPECT_EQ(ResolveField(6, 16, skip, contest), 8);
  EntryMode automatic{false, false, true};
  skip = 3;
  EXPECT_EQ(ResolveField(14, 13, skip, automatic), 1);   // the D hot key without date fields
}

TEST(EntryFieldsTest, ClickRectanglesCoverTwentyOneColumnsOfTheTitleRow) {
  FieldZones zones = LoggingZones(16);
  ASSERT_EQ(zones.size(), 17u);
  EXPECT_EQ(zones[16].lastRow, 0);
  struct Zone { int field, row, first, last; };
  const Zone expected[] = {{1, 2, 3, 23}, {2, 4, 3, 23}, {9, 13, 3, 23}, {13, 18, 3, 23},
                           {14, 12, 28, 48}, {16, 14, 28, 48}};
  for (const Zone& z : expected) {
    const FieldZone& got = zones[z.field - 1];
    EXPECT_EQ(got.firstRow, z.row) << z.field;
    EXPECT_EQ(got.lastRow, z.row) << z.field;
    EXPECT_EQ(got.firstCol, z.first) << z.field;
    EXPECT_EQ(got.lastCol, z.last) << z.field;
  }
  EXPECT_EQ(LoggingZones(13).size(), 14u);
}

}  // namespace
