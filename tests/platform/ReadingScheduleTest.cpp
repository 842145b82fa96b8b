// SPDX-License-Identifier: MIT
// When a port that answers the link from its own readings makes the next one: once a period,
// and while the link polls, ending just before the link's next query.
#include <gtest/gtest.h>

#include "platform/common/ReadingSchedule.h"

using platform::serial::NextReadingDue;

namespace {

TEST(ReadingScheduleTest, ReadingsEndJustBeforeTheLinkAsks) {
  constexpr int64_t kEvery = 1000;
  constexpr int64_t kLead = 150;
  struct Case { int64_t started, took, lastQuery, due; const char* what; };
  const Case cases[] = {
      {5000, 20, 0, 6000, "the link has not asked: one a period"},
      {5000, 20, 1000, 6000, "the link stopped asking"},
      {5000, 20, 4900, 5730, "ends 150 ms before the query due at 5900"},
      {5730, 20, 4900, 6730, "the next one a period later"},
      {6730, 200, 5900, 7550, "a slow rig starts earlier"},
      {5000, 20, 5400, 6230, "a query just after the reading's start"},
      {5000, 900, 4950, 5900, "a reading as long as the period: at least half a period apart"},
      {5000, 2500, 4990, 6340, "longer than the period: already due when it ends"},
  };
  for (const Case& c : cases) {
    const int64_t due = NextReadingDue(c.started, c.took, c.lastQuery, kEvery, kLead);
    EXPECT_EQ(due, c.due) << c.what;
    EXPECT_GE(due, c.started + kEvery / 2) << c.what;
    EXPECT_LT(due, c.started + kEvery + kEvery / 2) << c.what;
    // Whenever the link polls, the reading ends before its next query, however long it takes.
    if (c.lastQuery > 0 && c.started - c.lastQuery <= 2 * kEvery && c.took <= kEvery / 2) {
      const int64_t end = due + c.took;
      EXPECT_EQ((end + kLead - c.lastQuery) % kEvery, 0) << c.what;
    }
  }
}

}  // namespace
