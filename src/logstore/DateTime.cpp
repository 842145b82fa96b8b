// SPDX-License-Identifier: MIT
// The date-time number of the log: building it from a calendar date and a time of day,
// splitting it back into parts, and formatting it with a pattern.
#include "logstore/DateTime.h"

#include <cmath>
#include <cstdio>
#include "platform/Errors.h"

namespace {

constexpr int kErrIllegalFunctionCall = 5;
constexpr int kSecondsPerDay = 86400;
constexpr long kUnixDayOfSerialZero = -25569;   // 30 Dec 1899 counted from 1 Jan 1970

const char* const kWeekdayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Civil calendar arithmetic after H. Hinnant's days_from_civil / civil_from_days
// (proleptic Gregorian), shifted so that 30 December 1899 is day 0.
long DaysFromCivil(long y, int m, int d) {
  y -= m <= 2 ? 1 : 0;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 - kUnixDayOfSerialZero;
}

void CivilFromDays(long serial, int& year, int& month, int& day) {
  const long z = serial + kUnixDayOfSerialZero + 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n % 100);
  return text;
}

bool StartsWith(const std::string& text, size_t at, const char* code) {
  return text.compare(at, std::char_traits<char>::length(code), code) == 0;
}

}  // namespace

double DateSerial(int year, int month, int day) {
  // Months outside 1-12 and days outside the month carry over, as in the BASIC function.
  const long monthIndex = static_cast<long>(month) - 1;
  long carry = monthIndex / 12;
  long m = monthIndex % 12;
  if (m < 0) {
    m += 12;
    carry -= 1;
  }
  const long y = static_cast<long>(year) + carry;
  const double firstOfMonth = static_cast<double>(DaysFromCivil(y, static_cast<int>(m) + 1, 1));
  const double serial = firstOfMonth + (static_cast<double>(day) - 1);
  if (serial < kFirstValidDay || serial > kLastValidDay) {
    throw platform::ProgramError(kErrIllegalFunctionCall);
  }
  return serial;
}

double TimeSerial(int hour, int minute, int second) {
  return (hour * 3600.0 + minute * 60.0 + second) / kSecondsPerDay;
}

bool SplitDateTime(double value, DateParts& parts) {
  parts = DateParts{};
  if (!std::isfinite(value) || value < kFirstValidDay || value >= kLastValidDay + 1) {
    return false;
  }
  double dayPart = std::floor(value);
  // Round the day fraction to whole seconds; 23:59:59.6 is the next midnight.
  long seconds = std::lround((value - dayPart) * kSecondsPerDay);
  if (seconds >= kSecondsPerDay) {
    if (dayPart + 1 > kLastValidDay) {
      seconds = kSecondsPerDay - 1;
    } else {
      dayPart += 1;
      seconds -= kSecondsPerDay;
    }
  }
  const long day = static_cast<long>(dayPart);
  CivilFromDays(day, parts.year, parts.month, parts.day);
  parts.hour = static_cast<int>(seconds / 3600);
  parts.minute = static_cast<int>(seconds / 60 % 60);
  parts.second = static_cast<int>(seconds % 60);
  parts.weekday = static_cast<int>(((day % 7) + 7 + 6) % 7);
  return true;
}

std::string FormatDateTime(double value, const std::string& pattern) {
  DateParts p;
  SplitDateTime(value, p);   // an invalid value keeps the parts of day 0
  std::string out;
  bool afterHour = false;    // "mm" right after an hour code means minutes
  size_t i = 0;
  while (i < pattern.size()) {
    if (StartsWith(pattern, i, "ddd")) {
      out += kWeekdayNames[p.weekday];
      i += 3;
      afterHour = false;
    } else if (StartsWith(pattern, i, "dd")) {
      out += TwoDigits(p.day);
      i += 2;
      afterHour = false;
    } else if (StartsWith(pattern, i, "mmm")) {
      out += kMonthNames[p.month - 1];
      i += 3;
      afterHour = false;
    } else if (StartsWith(pattern, i, "mm")) {
      out += TwoDigits(afterHour ? p.minute : p.month);
      i += 2;
      afterHour = false;
    } else if (StartsWith(pattern, i, "yyyy")) {
      out += std::to_string(p.year);
      i += 4;
      afterHour = false;
    } else if (StartsWith(pattern, i, "yy")) {
      out += TwoDigits(p.year);
      i += 2;
      afterHour = false;
    } else if (StartsWith(pattern, i, "hh")) {
      out += TwoDigits(p.hour);
      i += 2;
      afterHour = true;
    } else if (StartsWith(pattern, i, "h")) {
      out += std::to_string(p.hour);
      i += 1;
      afterHour = true;
    } else if (StartsWith(pattern, i, "ss")) {
      out += TwoDigits(p.second);
      i += 2;
      afterHour = false;
    } else {
      out += pattern[i];
      i += 1;
    }
  }
  return out;
}
