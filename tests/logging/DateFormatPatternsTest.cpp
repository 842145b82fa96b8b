// SPDX-License-Identifier: MIT
// The date-time number: building, splitting, and formatting with patterns.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <tuple>
#include "logstore/DateTime.h"
#include "platform/Errors.h"

namespace {

// Checks the number that holds a date and time: whole days counted from 30 December 1899, plus the
// time as a fraction of a day. DateSerial and TimeSerial build the two halves, which callers add;
// SplitDateTime takes the sum apart to whole seconds, and FormatDateTime writes it by a pattern.
// Valid days run from 1 January 1753 to 31 December 2078. Outside them DateSerial throws,
// SplitDateTime returns false and FormatDateTime shows day zero.
TEST(DateTimeSerial, KnownDaysOfTheCalendar) {
  struct Case { int y, m, d; double serial; };
  // Day 61 follows from 1 January 1900 being 2: add 31 days for January and 28 for February. A
  // leap day in 1900 would make it 62.
  const Case cases[] = {
      {1899, 12, 30, 0},      {1899, 12, 31, 1},     {1900, 1, 1, 2},
      {1900, 3, 1, 61},       // 1900 is no leap year
      {1753, 1, 1, -53688},   {2078, 12, 31, 65380}, {1992, 12, 20, 33958},
      {2000, 2, 29, 36585},   {2026, 12, 20, 46376},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateSerial(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(DateTimeSerial, MonthsAndDaysCarryOver) {
  EXPECT_EQ(DateSerial(1992, 13, 1), DateSerial(1993, 1, 1));
  EXPECT_EQ(DateSerial(1993, 0, 1), DateSerial(1992, 12, 1));
  // Day 0 is the last day of the month before, here 29 February because 1992 is a leap year.
  EXPECT_EQ(DateSerial(1992, 3, 0), DateSerial(1992, 2, 29));
}

TEST(DateTimeSerial, OutsideTheValidRangeIsAnIllegalFunctionCall) {
  // The first two dates lie one day outside either end. The extreme integers must end in the same
  // error, so carrying months and days over must not overflow on the way to the range test.
  for (auto [y, m, d] : {std::tuple{1752, 12, 31}, std::tuple{2079, 1, 1},
                         std::tuple{2000, 1, INT_MIN}, std::tuple{INT_MAX, INT_MAX, INT_MAX}}) {
    try {
      DateSerial(y, m, d);
      ADD_FAILURE() << "no error for " << y;
    } catch (const platform::ProgramError& e) {
      EXPECT_EQ(e.number, 5);
    }
  }
}

TEST(DateTimeSerial, TimeIsTheFractionOfADay) {
  EXPECT_EQ(TimeSerial(6, 0, 0), 0.25);
  EXPECT_EQ(TimeSerial(12, 0, 0), 0.5);
  // 86399/86400 has no exact binary form, unlike 0.25 and 0.5, so this comparison allows a few
  // units of rounding.
  EXPECT_DOUBLE_EQ(TimeSerial(23, 59, 59), 86399.0 / 86400.0);
}

TEST(DateTimeSplit, PartsOfADateAndTime) {
  DateParts p;
  ASSERT_TRUE(SplitDateTime(DateSerial(1992, 12, 20) + TimeSerial(14, 5, 9), p));
  EXPECT_EQ(p.year, 1992);
  EXPECT_EQ(p.month, 12);
  EXPECT_EQ(p.day, 20);
  EXPECT_EQ(p.hour, 14);
  EXPECT_EQ(p.minute, 5);
  EXPECT_EQ(p.second, 9);
  EXPECT_EQ(p.weekday, 0);   // a Sunday
}

TEST(DateTimeSplit, EverySecondOfADayRoundTrips) {
  // The fraction of a day is inexact in binary; each second must still come back whole.
  const double day = DateSerial(2024, 2, 29);
  DateParts p;
  for (int s = 0; s < 86400; ++s) {
    // The whole time is passed as seconds, which relies on TimeSerial carrying them over: 3661
    // becomes 01:01:01.
    ASSERT_TRUE(SplitDateTime(day + TimeSerial(0, 0, s), p));
    ASSERT_EQ(p.hour * 3600 + p.minute * 60 + p.second, s) << s;
    ASSERT_EQ(p.day, 29) << s;
  }
}

TEST(DateTimeSplit, NearlyMidnightRoundsIntoTheNextDay) {
  DateParts p;
  // 86399.7 seconds round to 86400, which is midnight, so day, month and year all have to move on
  // with the time.
  ASSERT_TRUE(SplitDateTime(DateSerial(1999, 12, 31) + 86399.7 / 86400.0, p));
  EXPECT_EQ(p.year, 2000);
  EXPECT_EQ(p.month, 1);
  EXPECT_EQ(p.day, 1);
  EXPECT_EQ(p.hour, 0);
  EXPECT_EQ(p.weekday, 6);
  // The last second of the valid range does not roll out of it.
  ASSERT_TRUE(SplitDateTime(kLastValidDay + 86399.7 / 86400.0, p));
  // Rounding up here would give 1 January 2079, which is not a valid day, so the second stays at
  // 59.
  EXPECT_EQ(p.year, 2078);
  EXPECT_EQ(p.second, 59);
}

TEST(DateTimeSplit, InvalidValuesGiveFalseAndDayZero) {
  // The last day plus 1 is the first value too late, since any time on the last day is still
  // valid. Values such as 1e300 do not fit an integer, so the range has to be tested before any
  // conversion.
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(),
                        kFirstValidDay - 0.5, kLastValidDay + 1, 1e300, -1e300};
  for (double v : bad) {
    DateParts p;
    // A year set beforehand shows that a failed split overwrites old parts instead of leaving
    // them.
    p.year = 1;
    EXPECT_FALSE(SplitDateTime(v, p)) << v;
    EXPECT_EQ(p.year, 1899);
    EXPECT_EQ(p.month, 12);
    EXPECT_EQ(p.day, 30);
    EXPECT_EQ(p.hour, 0);
  }
}

TEST(DateTimeFormat, Patterns) {
  // Hour, minute and second are all below 10, so the rows show which codes pad with a zero: h
  // gives 7, hh gives 07.
  const double when = DateSerial(1992, 12, 20) + TimeSerial(7, 4, 3);
  struct Case { const char* pattern; const char* text; };
  const Case cases[] = {
      {"ddd mmm dd  hh:mm:ss  yyyy", "Sun Dec 20  07:04:03  1992"},
      {"h:mm:ss", "7:04:03"},
      {"hh:mm:ss", "07:04:03"},
      {"hhmm", "0704"},
      {"hh:mm", "07:04"},
      {"dd-mmm-yy", "20-Dec-92"},
      {"mmm-dd-yyyy", "Dec-20-1992"},
      {"mm-dd-yy", "12-20-92"},
      {"dd-mm-yy", "20-12-92"},
      {"ddmmmyy ", "20Dec92 "},
      {"Day dd, mm/yy!", "Day 20, 12/92!"},   // other characters are copied
      {"hh mm-dd", "07 04-20"},                // the mm after an hour code is minutes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDateTime(when, c.pattern), c.text) << c.pattern;
  }
}

TEST(DateTimeFormat, DayZeroAndTimeDifferences) {
  EXPECT_EQ(FormatDateTime(0.0, "ddd dd-mmm-yyyy hh:mm:ss"), "Sat 30-Dec-1899 00:00:00");
  // 1 h 2 min 3 s since the last QSO shows as that time of day.
  EXPECT_EQ(FormatDateTime(TimeSerial(1, 2, 3), "hh:mm:ss"), "01:02:03");
  EXPECT_EQ(FormatDateTime(TimeSerial(13, 0, 0), "h:mm"), "13:00");
}

TEST(DateTimeFormat, InvalidValuesFormatAsDayZero) {
  for (double v : {std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity(), 1e9, -1e9}) {
    // The formatter gives no sign of failure: an invalid value looks just like 0.0, so a caller
    // who must tell them apart needs SplitDateTime.
    EXPECT_EQ(FormatDateTime(v, "dd-mmm-yyyy hh:mm:ss"), "30-Dec-1899 00:00:00") << v;
  }
}

TEST(DateTimeFormat, EarliestAndLatestDays) {
  EXPECT_EQ(FormatDateTime(kFirstValidDay, "ddd dd-mm-yyyy"), "Mon 01-01-1753");
  EXPECT_EQ(FormatDateTime(kLastValidDay, "ddd dd-mm-yyyy"), "Sat 31-12-2078");
}

}  // namespace
