// SPDX-License-Identifier: MIT
// Values derived from the stored settings after every load and save: UTC offset, ports,
// presence flags and the TNC line settings.
#include "setup/DerivedValues.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include "setup/Config.h"
#include "setup/SettingLimits.h"

namespace {

constexpr int kMaxPort = 4;
constexpr int kRadioPortFallback = 1;
constexpr int kTncPortFallback = 2;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Length of the number at the start of text (from position at), 0 when there is none.
size_t NumberLength(const std::string& text, size_t at) {
  size_t i = at;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  // Digits on either side of the point count, so "5." and ".5" are numbers, while a lone sign or
  // point is not.
  if (digits == 0) return 0;
  // The exponent belongs to the number only when a digit follows it: "12E+3" has length 5, but
  // "12E" and "12E+" end after "12".
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i - at;
}

}  // namespace

double NumericValue(const std::string& text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return 0;
  // Cutting the text first keeps strtod from taking forms it knows but this grammar does not, such
  // as hex or "inf": "0x10" gives 0.
  const size_t length = NumberLength(text, start);
  if (length == 0) return 0;
  std::string number = text.substr(start, length);
  // strtod does not know D as an exponent letter; "1.5D2" becomes "1.5e2", which is 150.
  for (char& c : number) {
    if (c == 'd' || c == 'D') c = 'e';
  }
  const double value = std::strtod(number.c_str(), nullptr);
  return std::isfinite(value) ? value : 0;
}

int RoundedValue(const std::string& text) {
  const double rounded = std::nearbyint(NumericValue(text));   // the default mode: half to even
  // The limits are tested before the cast, because converting a double outside int range is
  // undefined.
  if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(rounded);
}

void ComputeDerivedValues() {
  Config& c = Cfg();
  const double hours = std::clamp(NumericValue(c.utcHoursText), -1.0 * kMaxUtcHours,
                                  1.0 * kMaxUtcHours);
  c.utcOffsetDays = hours / 24.0;
  c.radioPort = RoundedValue(c.radioPortText);
  // A port above 4 is replaced rather than cut to 4: "7" gives port 1. Zero and negative values
  // stay as they are and count as no port.
  if (c.radioPort > kMaxPort) c.radioPort = kRadioPortFallback;
  c.radioPresent = c.radioPort >= 1;
  c.tncPort = RoundedValue(c.tncPortText);
  if (c.tncPort > kMaxPort) c.tncPort = kTncPortFallback;
  c.tncPresent = c.tncPort >= 1;
  c.tncBaud = RoundedValue(c.tncBaudText);
  c.dataBits = RoundedValue(c.dataBitsText);
  c.stopBits = RoundedValue(c.stopBitsText);
  // Only a capital "O" or "E" alone selects parity; any other text means none.
  c.parityCode = c.parity == "O" ? 1 : c.parity == "E" ? 2 : 0;
}
