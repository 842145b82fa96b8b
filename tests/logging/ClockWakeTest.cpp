// SPDX-License-Identifier: MIT
// The clock refresh between input polls with the idle wait that sleeps until it is due: the
// clock turns over each second on time, with one wake-up a second.
#include <gtest/gtest.h>

#include <vector>
#include "LoggingTestSupport.h"
#include "logging/ClockRefresh.h"
#include "platform/Clock.h"

namespace {

using ClockWakeTest = LoggingTest;

struct Shown {
  int64_t atMs;
  std::string clock;
};

TEST_F(ClockWakeTest, ClockTurnsOverEachSecondWithOneWakeUpASecond) {
  const int startHundredths[] = {0, 37, 99};
  for (int hundredths : startHundredths) {
    platform::headless::Reset();
    platform::headless::SetNow({2026, 12, 20, 12, 0, 0, hundredths, 0});
    Cfg().utcOffsetDays = 0;
    Clock() = ClockState{};
    Clock().displayMode = kClockLogging;
    // As every key wait does: refresh, then the idle wait, for six seconds.
    std::vector<Shown> shown;
    int waits = 0;
    while (platform::headless::NowMs() < 6000) {
      ClockRefresh();
      std::string clock = platform::headless::Text(2, 64, 8);
      if (shown.empty() || shown.back().clock != clock)
        shown.push_back({platform::headless::NowMs(), clock});
      platform::IdleWait();
      ++waits;
    }
    const char* const expected[] = {"12:00:00", "12:00:01", "12:00:02",
                                    "12:00:03", "12:00:04", "12:00:05"};
    ASSERT_EQ(shown.size(), 6u) << "from hundredths " << hundredths;
    for (int s = 0; s < 6; ++s) {
      EXPECT_EQ(shown[s].clock, expected[s]) << "from hundredths " << hundredths;
      EXPECT_GE(shown[s].atMs, 1000 * s);
      EXPECT_LE(shown[s].atMs, 1000 * s + 2) << "second " << s << " shown late";
    }
    EXPECT_LE(waits, 12) << "more than two wake-ups a second";
  }
}

}  // namespace
