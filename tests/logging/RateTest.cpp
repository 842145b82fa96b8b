// SPDX-License-Identifier: MIT
// The rate figure of the last ten QSOs and the rate ring kept over the run.
#include <gtest/gtest.h>

#include "logging/LoggingState.h"
#include "logging/Rate.h"
#include "platform/Headless.h"

namespace {

constexpr double kMinute = 1.0 / 1440.0;

TEST(RateTest, RateValueUsesTheSinglePrecisionConstant) {
  // Ten QSOs over ten minutes: floor(0.4191 * 144 + 1).
  EXPECT_EQ(RateValue(100.0 + 10 * kMinute, 100.0), 61);
  // Ten QSOs over an hour: 0.4191 * 24 + 1 = 11.06.
  EXPECT_EQ(RateValue(100.0 + 60 * kMinute, 100.0), 11);
  // 0.0418 days: 0.4191 gives 11; 10/24 in its place would give 10.
  EXPECT_EQ(RateValue(100.0418, 100.0), 11);
}

TEST(RateTest, RateValueStaysInRangeForZeroAndNegativeIntervals) {
  EXPECT_EQ(RateValue(100.0, 100.0), 32767);
  EXPECT_LT(RateValue(100.0, 100.0 + kMinute), 0);
  EXPECT_GE(RateValue(100.0, 100.0 + 1e-12), -32767);
}

TEST(RateTest, TextStaysEmptyUntilElevenQsosThenShowsTheRate) {
  platform::headless::Reset({2026, 12, 20, 12, 0, 0, 0, 0});
  Logging() = LoggingState();
  for (int n = 1; n <= 11; ++n) {
    if (n > 1) platform::headless::AdvanceMs(60 * 1000);
    ++Logging().qsoCounter;
    UpdateRate();
    if (n < 11) {
      EXPECT_EQ(Logging().rateText, "") << "after QSO " << n;
    }
  }
  // QSO 11 is ten minutes after QSO 1, whose time sits in slot 11 mod 10.
  EXPECT_EQ(Logging().rateText, " 61");
  platform::headless::AdvanceMs(60 * 1000);
  ++Logging().qsoCounter;
  UpdateRate();
  EXPECT_EQ(Logging().rateText, " 61");
  // A long pause: the last ten intervals now span far more time.
  platform::headless::AdvanceMs(3600 * 1000);
  ++Logging().qsoCounter;
  UpdateRate();
  // QSO 13 against QSO 3: 69 minutes for ten intervals.
  EXPECT_EQ(Logging().rateText, " 9");
  Logging() = LoggingState();
}

TEST(RateTest, ElevenSavesWithinOneClockReadingShowTheHighestRate) {
  platform::headless::Reset({2026, 12, 20, 12, 0, 0, 0, 0});
  Logging() = LoggingState();
  for (int n = 1; n <= 11; ++n) {
    ++Logging().qsoCounter;
    UpdateRate();
  }
  EXPECT_EQ(Logging().rateText, " 32767");
  Logging() = LoggingState();
}

}  // namespace
