// SPDX-License-Identifier: MIT
// Sort keys: the field text of a record followed by its start date-time as decimal text.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "review/Sort.h"

namespace {

constexpr int kSignificantDigits = 16;
constexpr int kPaddedDigits = 5;   // the frequency's whole MHz and its point

// The text field a field kind sorts by; width 0 for DATE & TIME (the date-time alone).
FieldLayout LayoutOf(int kind) {
  switch (kind) {
    case 1: return kCallsign;
    case 2: return kName;
    case 4: return kFrequency;
    case 5: return kMode;
    case 6: return kCity;
    case 7: return kState;
    case 8: return kCountry;
    case 9: return kQslStatus;
    case 10: return kCustom;
    case 11: return kInfo;
    default: return {0, 0};
  }
}

double StartTimeOf(const char* record) {
  uint64_t bits = 0;
  for (int i = kStartTime.width - 1; i >= 0; --i)
    bits = (bits << 8) | static_cast<uint8_t>(record[kStartTime.offset + i]);
  return std::bit_cast<double>(bits);
}

}  // namespace

std::string NormaliseFrequency(const std::string& field) {
  std::string text = FitField(field, kFrequency.width);
  size_t point = text.find('.');
  size_t keep = 0;
  if (point != std::string::npos) {
    keep = point + 2;   // through the first decimal
  } else {
    size_t blank = text.find(' ');
    keep = blank == std::string::npos ? 0 : blank + 1;
  }
  keep = std::min(keep, text.size());
  const size_t zeros = kPaddedDigits - std::min(keep, static_cast<size_t>(kPaddedDigits));
  return std::string(zeros, '0') + text.substr(0, keep);
}

std::string DateTimeKeyText(double dateTime) {
  if (!std::isfinite(dateTime)) return "0";
  // The decimal exponent of the first significant digit (after rounding to 16 digits) says
  // how many decimals the 16 digits reach.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, dateTime);
  const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
  const int decimals = std::max(0, kSignificantDigits - 1 - exponent);
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, dateTime);
  std::string text = buffer;
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

SortKeyText SortKeyOfBytes(int kind, const char* record) {
  const FieldLayout layout = LayoutOf(kind);
  std::string text(record + layout.offset, static_cast<size_t>(layout.width));
  if (kind == 4) text = NormaliseFrequency(text);
  text = RightTrim(text) + DateTimeKeyText(StartTimeOf(record));
  SortKeyText key;
  key.fill(' ');
  std::memcpy(key.data(), text.data(), std::min(text.size(), key.size()));
  return key;
}

std::string SortKey(int kind, const LogRecord& rec) {
  const SortKeyText key = SortKeyOfBytes(kind, EncodeRecord(rec).data());
  return std::string(key.begin(), key.end());
}
