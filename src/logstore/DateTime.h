// SPDX-License-Identifier: MIT
// The date-time number of the log: days since 30 December 1899 plus the fraction of the day,
// valid from 1 January 1753 to 31 December 2078; and formatting it with a pattern.
#pragma once
#include <string>

constexpr double kFirstValidDay = -53688;   // 1 January 1753
constexpr double kLastValidDay = 65380;     // 31 December 2078

struct DateParts {
  int year = 1899;
  int month = 12;
  int day = 30;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 6;   // 0 = Sunday
};

// Building a date outside the valid range throws ProgramError (illegal function call, 5).
double DateSerial(int year, int month, int day);
double TimeSerial(int hour, int minute, int second);
// False for NaN, infinities and values outside the valid range (parts left at 30 Dec 1899).
bool SplitDateTime(double value, DateParts& parts);
// Formats with "dd", "ddd", "mm", "mmm", "yy", "yyyy", "hh", "h", "ss"; "mm" after an hour
// code is minutes; other characters are copied. An invalid value formats as day 0.
std::string FormatDateTime(double value, const std::string& pattern);
