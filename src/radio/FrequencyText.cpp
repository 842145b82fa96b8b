// SPDX-License-Identifier: MIT
// The radio's 11-digit hertz form and the program's frequency text (14.025.00), both ways,
// and the names of the mode digits.
#include <algorithm>
#include "radio/RadioLink.h"
#include "radio/RadioState.h"

namespace {

constexpr int kDigits = 11;
constexpr const char* kModeNames[] = {"LSB", "USB", "CW", "FM", "AM", "FSK", "CWN"};

// The MHz width the radio's frequencies are converted with: 4 for the VHF/UHF models.
int MhzWidth() {
  int model = Radio().modelNumber;
  return (model == 1 || model == 2 || model == 7) ? 4 : 5;
}

}  // namespace

void DigitsToText(const std::string& digits, std::string& mhz, std::string& khz, std::string& hz) {
  std::string d = digits;
  if (d.size() < kDigits) d.resize(kDigits, ' ');  // a short reply shows blanks, never faults
  mhz = d.substr(0, 5);
  size_t first = mhz.find_first_not_of('0');
  mhz = first == std::string::npos ? "" : mhz.substr(first);
  khz = d.substr(5, 3);
  hz = d.substr(8, 2);
}

std::string FrequencyText(const std::string& digits) {
  std::string mhz, khz, hz;
  DigitsToText(digits, mhz, khz, hz);
  return mhz + "." + khz + "." + hz;
}

std::string TextToDigits(const std::string& text) {
  size_t dot = text.find('.');
  int p = (dot == std::string::npos || dot + 1 > 3) ? 3 : static_cast<int>(dot) + 1;
  std::string t = text.size() > 9 ? text.substr(0, 9) : text;
  int zeros = MhzWidth() - p + 1;
  std::string out;
  for (char c : std::string(static_cast<size_t>(zeros > 0 ? zeros : 0), '0') + t) {
    if (c == '.') continue;
    out += c == ' ' ? '0' : c;
  }
  out.resize(std::max<size_t>(out.size(), kDigits), '0');
  return out.substr(0, kDigits);
}

std::string ModeName(const std::string& digit) {
  if (digit.size() != 1 || digit[0] < '1' || digit[0] > '7') return "";
  return kModeNames[digit[0] - '1'];
}
