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

// A frequency text ("MHz.kHz.Hz") of a port whose frequency field holds every MHz digit:
// the MHz part stands right-aligned in its five digits, whatever its length.
std::string WholeTextToDigits(const std::string& text) {
  size_t dot = text.find('.');
  std::string mhz = text.substr(0, dot);
  while (!mhz.empty() && mhz.front() == ' ') mhz.erase(0, 1);
  if (mhz.size() > 5) mhz.erase(0, mhz.size() - 5);
  std::string out = std::string(5 - mhz.size(), '0') + mhz;
  for (char c : text.substr(dot + 1))
    if (c != '.') out += c;
  for (char& c : out)
    if (c == ' ') c = '0';
  out.resize(kDigits, '0');
  return out;
}

bool TwoDots(const std::string& text) {
  size_t dot = text.find('.');
  return dot != std::string::npos && text.find('.', dot + 1) != std::string::npos;
}

// A plain MHz number such as 1296.2 or 145.0001: its one "." within the first five
// positions. A PacketCluster kHz value ("14025.0", " 7025.0") has it further on.
bool PlainMhz(const std::string& text) {
  size_t dot = text.find('.');
  return dot != std::string::npos && dot < 5 && text.find('.', dot + 1) == std::string::npos;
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
  if (Radio().wholeFrequency && TwoDots(text)) return WholeTextToDigits(text);
  if (Radio().wholeFrequency && PlainMhz(text)) return MhzToDigits(text);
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

std::string MhzToDigits(const std::string& mhz) {
  size_t dot = mhz.find('.');
  std::string whole = mhz.substr(0, dot);
  std::string fraction = dot == std::string::npos ? "" : mhz.substr(dot + 1);
  while (!whole.empty() && whole.front() == ' ') whole.erase(0, 1);
  if (whole.size() > 5) whole.erase(0, whole.size() - 5);
  fraction.resize(6, '0');
  std::string out = std::string(5 - whole.size(), '0') + whole + fraction;
  for (char& c : out)
    if (c < '0' || c > '9') c = '0';
  return out;
}

bool FrequencySendable(const std::string& digits) {
  if (digits.size() != kDigits) return false;
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  return digits.find_first_not_of('0') != std::string::npos;
}

std::string ModeName(const std::string& digit) {
  if (digit.size() != 1 || digit[0] < '1' || digit[0] > '7') return "";
  return kModeNames[digit[0] - '1'];
}
