// SPDX-License-Identifier: MIT
// Dates and times of the log as texts: the configured date format, reading typed date and
// time texts, and the last-good fallbacks of date-time entry.
#include "logging/DateFormat.h"
#include "logstore/LogRecord.h"

#include <cctype>
#include <vector>
#include "logstore/DateTime.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "setup/Config.h"

namespace {

struct LastGood {
  std::string dateText;   // empty until a date text was read
  std::string timeText;
};

// One instance lives for the whole run, so every caller of the entry functions shares the same
// fallback texts.
LastGood& Last() {
  static LastGood last;
  return last;
}

const char* const kMonthAbbreviations[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                             "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Empty text is refused as well, which keeps the std::stoi calls that follow this check from
// throwing.
bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (unsigned char c : text) {
    if (!std::isdigit(c)) return false;
  }
  return true;
}

// Splits at each separator character; empty groups are kept so that "1--2" fails.
std::vector<std::string> SplitAt(const std::string& text, const std::string& separators) {
  // Starting with one group means there is always one more group than separators: "12:30" gives
  // two, and a text without a separator gives one.
  std::vector<std::string> groups(1);
  for (char c : text) {
    if (separators.find(c) != std::string::npos) {
      groups.emplace_back();
    } else {
      groups.back() += c;
    }
  }
  return groups;
}

// Only two or four digits count as a year: "92" becomes 1992 and "1992" stays as it is, while
// "992" fails.
bool ReadYear(const std::string& text, int& year) {
  if (!AllDigits(text)) return false;
  if (text.size() == 2) {
    year = FullYear(std::stoi(text));
    return true;
  }
  if (text.size() == 4) {
    year = std::stoi(text);
    return true;
  }
  return false;
}

// Checks the form only, at most two digits; whether the value fits a day, month, hour or minute is
// left to the caller.
bool ReadSmallNumber(const std::string& text, int& value) {
  if (!AllDigits(text) || text.size() > 2) return false;
  value = std::stoi(text);
  return true;
}

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Century years are leap years only when 400 divides them: 2000 has 29 February, 1900 has not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool DayOf(int year, int month, int day, double& serial) {
  // The month must be checked before DaysInMonth is called, because that function uses it as an
  // array index. On failure serial is left untouched.
  if (year < 1753 || year > 2078 || month < 1 || month > 12) return false;
  if (day < 1 || day > DaysInMonth(year, month)) return false;
  serial = DateSerial(year, month, day);
  return true;
}

// "20Dec92", "20-DEC-1992": day, month abbreviation, year.
bool ReadLetterDate(const std::string& text, double& serial) {
  // Each part ends where the kind of character changes, so separators are optional, with at most
  // one skipped between parts. "20Dec92" splits into "20", "DEC" and "92"; whatever follows the
  // month must be a year as a whole, so trailing text makes the date fail.
  size_t i = 0;
  std::string dayText, monthText, yearText;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) dayText += text[i++];
  if (i < text.size() && (text[i] == '-' || text[i] == '/' || text[i] == ' ')) ++i;
  while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
    monthText += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i++])));
  }
  if (i < text.size() && (text[i] == '-' || text[i] == '/' || text[i] == ' ')) ++i;
  yearText = text.substr(i);
  int day = 0, year = 0, month = 0;
  if (!ReadSmallNumber(dayText, day) || !ReadYear(yearText, year)) return false;
  for (int m = 0; m < 12; ++m) {
    if (monthText == kMonthAbbreviations[m]) month = m + 1;
  }
  // Month 0 means that no abbreviation matched; a month written out in full fails here too.
  return month != 0 && DayOf(year, month, day, serial);
}

bool ReadNumericDate(const std::string& text, bool dayFirst, double& serial) {
  const std::vector<std::string> groups = SplitAt(text, "-/.");
  if (groups.size() != 3) return false;
  int first = 0, second = 0, year = 0;
  if (!ReadSmallNumber(groups[0], first) || !ReadSmallNumber(groups[1], second) ||
      !ReadYear(groups[2], year)) {
    return false;
  }
  // "03-04-92" is 3 April 1992 with the day first and 4 March 1992 otherwise.
  return dayFirst ? DayOf(year, second, first, serial) : DayOf(year, first, second, serial);
}

// Now on the log's clock: the PC's local time plus the configured hours to UTC.
double UtcNowDateTime() {
  const platform::LocalDateTime now = platform::LocalNow();
  // The offset is added to the combined value, so it can carry the result over midnight into
  // another date.
  return DateSerial(now.year, now.month, now.day) +
         TimeSerial(now.hour, now.minute, now.second) + Cfg().utcOffsetDays;
}

}  // namespace

int FullYear(int twoDigitYear) {
  return twoDigitYear <= 78 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

std::string FormatLogDate(double dateTime) {
  return FormatDateTime(dateTime, Cfg().dateFormat);
}

std::string FormatLogTime(double dateTime) {
  return FormatDateTime(dateTime, "hh:mm:ss");
}

bool ParseDateText(const std::string& text, const std::string& format, double& day) {
  const std::string t = Trim(text);
  bool letters = false;
  for (unsigned char c : t) letters = letters || std::isalpha(c);
  // A single letter decides how the text is read, whatever the format, so "20Dec92" is accepted
  // under all of them. Digits alone are read month first unless the format is "dd-mm-yy".
  if (letters) return ReadLetterDate(t, day);
  return ReadNumericDate(t, format == "dd-mm-yy", day);
}

bool ParseTimeText(const std::string& text, double& fraction) {
  const std::vector<std::string> groups = SplitAt(Trim(text), ":");
  if (groups.size() != 2 && groups.size() != 3) return false;
  int hour = 0, minute = 0, second = 0;
  if (!ReadSmallNumber(groups[0], hour) || !ReadSmallNumber(groups[1], minute)) return false;
  if (groups.size() == 3 && !ReadSmallNumber(groups[2], second)) return false;
  // The hour stops at 23, so "24:00" is refused; a time without seconds counts as second 0.
  if (hour > 23 || minute > 59 || second > 59) return false;
  fraction = TimeSerial(hour, minute, second);
  return true;
}

// Date and time fall back separately: with an unreadable date and the time "12:00", only the date
// is replaced and the typed time stands.
double DateTimeFromEntryTexts(std::string& dateText, std::string& timeText) {
  LastGood& last = Last();
  double day = 0;
  if (!ParseDateText(dateText, Cfg().dateFormat, day)) {
    // The last good text may no longer read when the date format changed since.
    dateText = last.dateText;
    if (dateText.empty() || !ParseDateText(dateText, Cfg().dateFormat, day)) {
      dateText = FormatLogDate(UtcNowDateTime());
      // The new text is read back rather than using the clock value, which still has its time of
      // day; day must be a whole date before the fraction is added.
      ParseDateText(dateText, Cfg().dateFormat, day);
    }
  }
  // By now dateText is the typed text, the earlier one or today's date, so a replacement also
  // becomes the fallback for the next call.
  last.dateText = dateText;

  double fraction = 0;
  if (!ParseTimeText(timeText, fraction)) {
    timeText = last.timeText;
    if (timeText.empty() || !ParseTimeText(timeText, fraction)) {
      timeText = FormatLogTime(UtcNowDateTime());
      ParseTimeText(timeText, fraction);
    }
  }
  last.timeText = timeText;
  return day + fraction;
}

// The copies take any replacement, so the caller doesn't learn of it, yet the shared last good
// texts are updated all the same.
double DateTimeFromTexts(const std::string& dateText, const std::string& timeText) {
  std::string date = dateText;
  std::string time = timeText;
  return DateTimeFromEntryTexts(date, time);
}

void ResetLastGoodDateTime() {
  Last() = LastGood{};
}
