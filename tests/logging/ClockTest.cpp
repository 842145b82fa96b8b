// SPDX-License-Identifier: MIT
// The UTC clock with its offset, and what the once-a-second clock refresh shows by screen.
#include <gtest/gtest.h>

#include "LoggingTestSupport.h"
#include "logging/ClockRefresh.h"
#include "screen/Video.h"

namespace {

using LoggingClockTest = LoggingTest;

// One local moment, the offset to add and the UTC text it must give. The fields of local run year,
// month, day, hour, minute, second, hundredths and weekday, with Sunday as 0.
struct UtcCase {
  platform::LocalDateTime local;
  double hours;
  const char* expected;
};

TEST_F(LoggingClockTest, UtcIsLocalTimePlusTheConfiguredHours) {
  const UtcCase cases[] = {
      {{2026, 12, 31, 22, 30, 0, 0, 4}, 5, "01 Jan 2027 03:30:00"},     // across the year end
      {{2026, 12, 20, 12, 0, 0, 0, 0}, 0, "20 Dec 2026 12:00:00"},
      {{2026, 12, 20, 12, 0, 0, 0, 0}, -3.5, "20 Dec 2026 08:30:00"},   // negative, fractional
      {{2027, 1, 1, 1, 0, 0, 0, 5}, -2, "31 Dec 2026 23:00:00"},        // back over midnight
      {{2028, 2, 28, 20, 15, 30, 0, 1}, 4.75, "29 Feb 2028 01:00:30"},  // leap day
  };
  for (const UtcCase& c : cases) {
    platform::headless::SetNow(c.local);
    // Date values count in days, so 4.75 hours is stored as 4.75 / 24; 20:15:30 on 28 February
    // then becomes 01:00:30 on the 29th.
    Cfg().utcOffsetDays = c.hours / 24.0;
    EXPECT_EQ(FormatDateTime(UtcNow(), "dd mmm yyyy hh:mm:ss"), c.expected) << c.hours;
    char local[16];
    // The expected text comes straight from the case, which shows that the offset leaves the local
    // clock alone.
    std::snprintf(local, sizeof local, "%02d:%02d:%02d", c.local.hour, c.local.minute,
                  c.local.second);
    EXPECT_EQ(FormatDateTime(LocalNowDateTime(), "hh:mm:ss"), local) << "the local clock";
  }
}

TEST_F(LoggingClockTest, LoggingScreenShowsTheLongUtcClock) {
  platform::headless::SetNow({2026, 12, 31, 22, 30, 0, 0, 4});
  Cfg().utcOffsetDays = 5.0 / 24.0;
  Clock().displayMode = kClockLogging;
  ClockRefresh();
  // The weekday must follow the UTC date: the local day is a Thursday, but five hours later it is
  // Friday.
  EXPECT_EQ(platform::headless::Text(2, 52, 26), "Fri Jan 01  03:30:00  2027");
}

TEST_F(LoggingClockTest, RefreshActsOnlyOnceASecondAndKeepsGoingOverMidnight) {
  platform::headless::SetNow({2026, 12, 31, 23, 59, 58, 50, 4});
  Clock().displayMode = kClockNone;
  Clock().boxOn = true;
  ClockRefresh();
  EXPECT_EQ(platform::headless::Text(24, 71, 8), "23:59:58");
  // Overwrites the clock with a marker, so that a skipped refresh can be told from one that drew
  // the same time.
  PrintAt("XXXXXXXX", 24, 71, 0);
  platform::headless::AdvanceMs(600);   // 23:59:59.10 - less than a second since
  ClockRefresh();
  EXPECT_EQ(platform::headless::Text(24, 71, 8), "XXXXXXXX");
  platform::headless::AdvanceMs(500);   // 23:59:59.60
  ClockRefresh();
  EXPECT_EQ(platform::headless::Text(24, 71, 8), "23:59:59");
  // Time since midnight drops from 86399.6 to 0.6 seconds. A plain test for one second elapsed
  // would see about -86399 and stop the clock for the day.
  platform::headless::AdvanceMs(1000);  // 00:00:00.60 next day: the counter fell back
  ClockRefresh();
  EXPECT_EQ(platform::headless::Text(24, 71, 8), "00:00:00");
}

TEST_F(LoggingClockTest, ClockBoxStaysEmptyWhenItIsOffOrOnTheQsoList) {
  Clock().displayMode = kClockNone;
  Clock().boxOn = false;
  ClockRefresh();
  EXPECT_EQ(platform::headless::Text(24, 71, 8), std::string(8, ' '));
  Clock().displayMode = kClockQsoList;
  // Moves past the one-second limit; otherwise the second refresh would be skipped and the blank
  // area would prove nothing.
  platform::headless::AdvanceMs(1500);
  ClockRefresh();
  EXPECT_EQ(platform::headless::Text(2, 52, 8), std::string(8, ' '));
}

TEST_F(LoggingClockTest, ContestModeShowsBandTimeSinceLastQsoAndRate) {
  Program().contestMode = true;
  Clock().displayMode = kClockLogging;
  LogRecord& entry = Log().buffers[kEntryBuffer];
  // The band name is derived from this text: 1.825 must show as 160 Meter.
  entry.frequency = FitField("1.825", 9);
  entry.mode = FitField("CW", 4);
  // 25 hours, 2 minutes and 3 seconds ago: only the time within the day shows.
  Program().lastQsoTime = LocalNowDateTime() - 1.0 - TimeSerial(1, 2, 3);
  // Set directly, so this covers only the display, which adds "/hr", and not the calculation of
  // the rate.
  Logging().rateText = " 61";
  ClockRefresh();
  EXPECT_EQ(platform::headless::Text(16, 9, 15), "160 Meter CW   ");
  EXPECT_EQ(platform::headless::Text(17, 19, 7), "1:02:03");
  EXPECT_EQ(platform::headless::Text(18, 20, 7), " 61 /hr");
}

}  // namespace
