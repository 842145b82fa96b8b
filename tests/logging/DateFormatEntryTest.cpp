// SPDX-License-Identifier: MIT
// The three date formats, reading typed date and time texts, and the last-good fallbacks.
#include <gtest/gtest.h>

#include "logging/DateFormat.h"
#include "logstore/DateTime.h"
#include "platform/Headless.h"
#include "setup/Config.h"

namespace {

// Checks how typed date and time texts become one day number and how that number is written back
// as text. FormatLogDate writes in the format held in Cfg(), while ParseDateText is handed its
// format. DateTimeFromEntryTexts joins the two readers and replaces a text it cannot read with the
// last good one, or with the current UTC date or time if there is none. Those last good texts
// outlive a call, so the fixture clears them, along with the configuration, around each test, and
// fixes the clock so that the fallback to today has a known result.
class DateFormatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset({2026, 12, 20, 12, 30, 15, 0, 0});
    Cfg() = Config{};
    ResetLastGoodDateTime();
  }
  void TearDown() override {
    Cfg() = Config{};
    ResetLastGoodDateTime();
  }
};

TEST_F(DateFormatTest, TheThreeFormatsOfOneDay) {
  // The value carries a time on purpose: the date text must ignore the fraction and the time text
  // must ignore the day.
  const double day = DateSerial(1992, 12, 20) + TimeSerial(23, 5, 1);
  // The third text ends in a blank, which keeps all three formats 8 characters wide.
  const char* expected[3] = {"12-20-92", "20-12-92", "20Dec92 "};
  for (int i = 0; i < 3; ++i) {
    Cfg().dateFormat = kDateFormats[i];
    EXPECT_EQ(FormatLogDate(day), expected[i]) << kDateFormats[i];
  }
  EXPECT_EQ(FormatLogTime(day), "23:05:01");
}

TEST_F(DateFormatTest, TwoDigitYearWindowBothWays) {
  struct Case { int year; const char* text; };
  // Two-digit years 00 to 78 belong to 20xx and 79 to 99 to 19xx, so 78 gives 2078 but 79 gives
  // 1979. The first four rows sit on the edges of the two ranges.
  const Case cases[] = {{2000, "01-01-00"}, {2078, "12-31-78"}, {1979, "01-01-79"},
                        {1999, "12-31-99"}, {2026, "06-15-26"}};
  for (const Case& c : cases) {
    double day = 0;
    ASSERT_TRUE(ParseDateText(c.text, "mm-dd-yy", day)) << c.text;
    DateParts p;
    SplitDateTime(day, p);
    EXPECT_EQ(p.year, c.year) << c.text;
    EXPECT_EQ(FormatDateTime(day, "mm-dd-yy"), c.text);   // and formatted back the same
  }
}

TEST_F(DateFormatTest, EveryDayOfTheWindowReadsBackInEveryFormat) {
  // The window is exactly 100 years long, so each two-digit year stands for one year only. A day
  // earlier would fail: 31 December 1978 is written 12-31-78 and reads back as 2078.
  const double first = DateSerial(1979, 1, 1);
  const double last = DateSerial(2078, 12, 31);
  for (const std::string& format : kDateFormats) {
    Cfg().dateFormat = format;
    for (double day = first; day <= last; day += 1) {
      double read = 0;
      // Adding 0.75 makes it 18:00 on that day. The text holds no time, so the value read must be
      // the whole day number again.
      const std::string text = FormatLogDate(day + 0.75);
      ASSERT_TRUE(ParseDateText(text, format, read)) << format << " " << text;
      ASSERT_EQ(read, day) << format << " " << text;
    }
  }
}

TEST_F(DateFormatTest, ReadingDateTexts) {
  struct Case { const char* text; const char* format; bool ok; int y, m, d; };
  const Case cases[] = {
      {"05-12-92", "dd-mm-yy", true, 1992, 12, 5},    // day first
      {"05-12-92", "mm-dd-yy", true, 1992, 5, 12},
      {"05-12-92", "ddmmmyy ", true, 1992, 5, 12},    // numbers read month first
      {"20Dec92", "ddmmmyy ", true, 1992, 12, 20},
      {"20dec92 ", "mm-dd-yy", true, 1992, 12, 20},   // letters are unambiguous anywhere
      {"20-DEC-1992", "ddmmmyy ", true, 1992, 12, 20},
      {"12/20/1992", "mm-dd-yy", true, 1992, 12, 20},
      {"02-29-92", "mm-dd-yy", true, 1992, 2, 29},
      {"02-30-92", "mm-dd-yy", false, 0, 0, 0},       // no such day
      {"02-29-93", "mm-dd-yy", false, 0, 0, 0},
      {"13-01-92", "mm-dd-yy", false, 0, 0, 0},
      {"00-10-92", "mm-dd-yy", false, 0, 0, 0},
      {"12-20-1752", "mm-dd-yy", false, 0, 0, 0},     // outside 1753-2078
      {"01-01-2079", "mm-dd-yy", false, 0, 0, 0},
      {"31Foo92", "ddmmmyy ", false, 0, 0, 0},
      {"12-20", "mm-dd-yy", false, 0, 0, 0},
      {"12-20-9", "mm-dd-yy", false, 0, 0, 0},
      {"1a-20-92", "mm-dd-yy", false, 0, 0, 0},
      {"", "mm-dd-yy", false, 0, 0, 0},
      {"        ", "dd-mm-yy", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    double day = -1;
    EXPECT_EQ(ParseDateText(c.text, c.format, day), c.ok) << '"' << c.text << '"';
    // The zeros in the failing rows are only fillers, and what a failed read leaves in day is not
    // checked.
    if (c.ok) {
      EXPECT_EQ(day, DateSerial(c.y, c.m, c.d)) << c.text;
    }
  }
}

TEST_F(DateFormatTest, ReadingTimeTexts) {
  struct Case { const char* text; bool ok; int h, m, s; };
  // The hour may have one digit and the seconds may be left out, but an empty part, a fourth part
  // or a text without colons is refused. The limits are 23, 59 and 59.
  const Case cases[] = {
      {"00:00:00", true, 0, 0, 0}, {"23:59:59", true, 23, 59, 59}, {"7:05:09", true, 7, 5, 9},
      {"14:30", true, 14, 30, 0},  {"25:00:00", false, 0, 0, 0},   {"12:60:00", false, 0, 0, 0},
      {"12:00:60", false, 0, 0, 0}, {"12:00:00:00", false, 0, 0, 0}, {"1200", false, 0, 0, 0},
      {"ab:cd:ef", false, 0, 0, 0}, {"", false, 0, 0, 0},          {"12::00", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    double fraction = -1;
    EXPECT_EQ(ParseTimeText(c.text, fraction), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_EQ(fraction, TimeSerial(c.h, c.m, c.s)) << c.text;
    }
  }
}

TEST_F(DateFormatTest, ValidTextsGiveDayPlusTime) {
  Cfg().dateFormat = "dd-mm-yy";
  std::string date = "05-12-92";
  std::string time = "18:00:00";
  // Read day first this is 5 December, not 12 May. 18:00 is 18/24 = 0.75, which binary holds
  // exactly, so plain equality works.
  EXPECT_EQ(DateTimeFromEntryTexts(date, time), DateSerial(1992, 12, 5) + 0.75);
  EXPECT_EQ(date, "05-12-92");
  EXPECT_EQ(time, "18:00:00");
}

TEST_F(DateFormatTest, FirstBadEntryFallsBackToTheCurrentUtcDateAndTime) {
  Cfg().utcOffsetDays = 6.0 / 24;   // clock 12:30:15 local is 18:30:15 UTC
  std::string date = "02-30-92";
  std::string time = "25:00:00";
  // Both strings are passed by reference and rewritten, so afterwards the texts and the returned
  // number describe the same moment.
  const double value = DateTimeFromEntryTexts(date, time);
  EXPECT_EQ(date, "12-20-26");
  EXPECT_EQ(time, "18:30:15");
  EXPECT_EQ(value, DateSerial(2026, 12, 20) + TimeSerial(18, 30, 15));
}

TEST_F(DateFormatTest, LaterBadEntriesFallBackToTheLastGoodTexts) {
  std::string date = "03-04-95";
  std::string time = "01:02:03";
  // Called only to store both texts as the last good ones; the fallbacks below depend on it.
  DateTimeFromEntryTexts(date, time);

  date = "02-30-92";
  time = "25:00:00";
  const double value = DateTimeFromEntryTexts(date, time);
  EXPECT_EQ(date, "03-04-95");
  EXPECT_EQ(time, "01:02:03");
  EXPECT_EQ(value, DateSerial(1995, 3, 4) + TimeSerial(1, 2, 3));

  // A bad date alone keeps the good time just typed, and that time becomes the last good one.
  date = "xx";
  time = "10:00:00";
  DateTimeFromEntryTexts(date, time);
  EXPECT_EQ(date, "03-04-95");
  // The date still holds the 03-04-95 written back by the call before, so only the time is bad
  // here. Getting 10:00:00 rather than 01:02:03 shows that date and time are remembered
  // separately.
  time = "99";
  DateTimeFromEntryTexts(date, time);
  EXPECT_EQ(time, "10:00:00");
}

TEST_F(DateFormatTest, LastGoodDateThatNoLongerReadsUsesToday) {
  std::string date = "12-20-92";
  std::string time = "10:00:00";
  DateTimeFromEntryTexts(date, time);
  // The last good date is read again in the format now set. Had it been kept as a day number, the
  // result below would be 20-12-92 instead of today.
  Cfg().dateFormat = "dd-mm-yy";   // 12-20-92 has no month 20
  date = "bad";
  DateTimeFromEntryTexts(date, time);
  EXPECT_EQ(date, "20-12-26");
}

TEST_F(DateFormatTest, ConstFormLeavesTheCallersTexts) {
  const std::string date = "02-30-92";
  const std::string time = "12:00:00";
  // No good date has been stored yet, so the bad one becomes today, while the valid noon is kept
  // as 0.5.
  EXPECT_EQ(DateTimeFromTexts(date, time), DateSerial(2026, 12, 20) + 0.5);
  EXPECT_EQ(date, "02-30-92");
}

}  // namespace
