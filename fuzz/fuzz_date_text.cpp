// SPDX-License-Identifier: MIT
// Fuzz target: typed date and time texts read in each of the three date formats, directly
// and through the entry's last-good fallbacks. A text that reads must format back to a text
// that reads as the same date-time.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "logging/DateFormat.h"
#include "logstore/DateTime.h"
#include "platform/Headless.h"
#include "setup/Config.h"
#include "support/FuzzRequire.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::headless::Reset();
  return 0;
}

// The input is the date text, a NUL, then the time text (all date text without a NUL).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const size_t nul = bytes.find('\0');
  const std::string dateText = bytes.substr(0, nul);
  const std::string timeText = nul == std::string::npos ? "" : bytes.substr(nul + 1);

  double fraction = 0;
  const bool timeRead = ParseTimeText(timeText, fraction);
  if (timeRead) {
    Require(fraction >= 0 && fraction < 1, "time within the day");
    double again = -1;
    Require(ParseTimeText(FormatDateTime(fraction, "hh:mm:ss"), again) && again == fraction,
            "time formats back");
  }
  for (const std::string& format : kDateFormats) {
    double day = 0;
    if (ParseDateText(dateText, format, day)) {
      Require(day >= kFirstValidDay && day <= kLastValidDay, "date within range");
      // Two-digit years name 1979 to 2078 only.
      DateParts parts;
      Require(SplitDateTime(day, parts), "date splits");
      double again = -1;
      Require(ParseDateText(FormatDateTime(day, format), format, again) &&
                  (again == day || parts.year < 1979),
              "date formats back");
    }
    Cfg().dateFormat = format;
    ResetLastGoodDateTime();
    const double value = DateTimeFromTexts(dateText, timeText);
    Require(value >= kFirstValidDay && value < kLastValidDay + 1, "entry date-time in range");
    // A second entry falls back on the first one's texts.
    const double next = DateTimeFromTexts(dateText, timeText);
    Require(next == value, "fallback gives the same date-time");
  }
  Cfg() = Config{};
  return 0;
}
