// SPDX-License-Identifier: MIT
// The limits of the text settings and of the UTC offset.
#include "setup/SettingLimits.h"

#include <cmath>
#include "logstore/LogRecord.h"
#include "setup/DerivedValues.h"

namespace {

struct SettingLimit {
  std::string Config::*setting;
  int length;
};

// The setup screen (80 columns, the box's edge at column 80): callsign at row 4, column 15;
// latitude and longitude at column 37 before "[Degrees ..." at 49; logbook name at 8, 35;
// the ports at column 56 before "    [Enter 0 if none]"; the baud at 12, 15 before "Parity"
// at 21; parity, data bits and stop bits at 30, 45 and 60; hours at 14, 41 before
// "[Enter 0 ..." at 51; the shell programs at 16, 35 and 17, 36.
const SettingLimit kLimits[] = {
    {&Config::callsign, 12},      {&Config::latitudeText, 11},  {&Config::longitudeText, 11},
    {&Config::logbookName, 45},   {&Config::radioPortText, 4},  {&Config::tncPortText, 4},
    {&Config::tncBaudText, 5},    {&Config::parity, 1},         {&Config::dataBitsText, 1},
    {&Config::stopBitsText, 3},   {&Config::utcHoursText, 9},   {&Config::shellProgram1, 45},
    {&Config::shellProgram2, 44},
};

// An offset beyond the limit becomes the limit itself, written as the setting's text.
void LimitUtcHours(std::string& hoursText) {
  const double hours = NumericValue(hoursText);
  if (std::fabs(hours) <= kMaxUtcHours) return;
  hoursText = std::to_string(hours < 0 ? -kMaxUtcHours : kMaxUtcHours);
}

}  // namespace

int LongestValue(std::string Config::*setting) {
  for (const SettingLimit& limit : kLimits)
    if (limit.setting == setting) return limit.length;
  return 0;
}

void LimitSettings(Config& config) {
  for (const SettingLimit& limit : kLimits) {
    std::string& value = config.*limit.setting;
    if (static_cast<int>(value.size()) > limit.length)
      value = RightTrim(value.substr(0, limit.length));
  }
  LimitUtcHours(config.utcHoursText);
}
