// SPDX-License-Identifier: MIT
// The three date formats of the log, the date-format chooser, and typed date and time texts
// turned back into date-time numbers with the last-good fallbacks.
#pragma once
#include <string>

// The formats offered by the chooser; each exactly 8 characters.
inline const std::string kDateFormats[3] = {"mm-dd-yy", "dd-mm-yy", "ddmmmyy "};

// The date in the configured date format (Cfg().dateFormat).
std::string FormatLogDate(double dateTime);
// The time of day as "hh:mm:ss".
std::string FormatLogTime(double dateTime);

// Two-digit years: 00-78 are 2000-2078, 79-99 are 1979-1999.
int FullYear(int twoDigitYear);

// Reads a date text in the given format ("dd-mm-yy" reads day first; any other format reads
// month-day-year, or day, month abbreviation and year when the text has letters). The day
// number goes to day; false when the text is no valid date from 1753 to 2078.
bool ParseDateText(const std::string& text, const std::string& format, double& day);
// Reads "hh:mm:ss" (or "hh:mm") into a fraction of a day; false when it is no valid time.
bool ParseTimeText(const std::string& text, double& fraction);

// The date-time of a date text (configured format) and a time text. A text that does not
// read is replaced by the last good one of this run, or by the current UTC date or time when
// there is none yet; the replacement is written back into the caller's text.
double DateTimeFromEntryTexts(std::string& dateText, std::string& timeText);
// The same for texts the caller keeps unchanged.
double DateTimeFromTexts(const std::string& dateText, const std::string& timeText);

// Forgets the last good date and time texts (as at start-up).
void ResetLastGoodDateTime();

// The chooser screen; only Enter leaves it. Stores the choice in Cfg().dateFormat.
void ChooseDateFormat();
