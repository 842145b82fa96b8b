// SPDX-License-Identifier: MIT
// The band table of dupe-wbl, searched from 2 m down to 160 m; a value equal to the meters
// number itself also picks the band.
#include "dupe/BandClass.h"
#include <cctype>
#include <cstdlib>

namespace {

// Sorts a QSO into a band and a mode class from its text fields. ClassifyBand turns the frequency
// text into a number with FrequencyValue and returns the first row of a fixed table that fits,
// while MetersOfLetter reads the same table the other way, from letter to meters. The functions
// keep no state between calls.
struct BandRow {
  char letter;
  const char* meters;
  float meterValue;
  float low;    // MHz, inclusive
  float high;
};

const BandRow kBands[] = {
    {'K', "2", 2, 144, 148},        {'J', "6", 6, 50, 54},
    {'I', "10", 10, 28, 29.7f},     {'H', "12", 12, 24.89f, 24.99f},
    {'G', "15", 15, 21, 21.45f},    {'F', "17", 17, 18.068f, 18.168f},
    {'E', "20", 20, 14, 14.35f},    {'D', "30", 30, 10.1f, 10.15f},
    {'C', "40", 40, 7, 7.3f},       {'B', "80", 80, 3.5f, 4},
    {'A', "160", 160, 1.8f, 2},
};

}  // namespace

// Reads blanks, a sign, digits and one point, then stops: "14.025 MHz" gives 14.025 and "1e3"
// gives 1. Without a digit, as in "." or "", the result is 0, which fits no band.
float FrequencyValue(const std::string& text) {
  size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  const size_t start = at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  bool digits = false;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at, digits = true;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at, digits = true;
  }
  if (!digits) return 0;
  return std::strtof(text.substr(start, at - start).c_str(), nullptr);
}

DupeBand ClassifyBand(const std::string& frequency) {
  const float value = FrequencyValue(frequency);
  for (const BandRow& row : kBands) {
    // The row order decides a tie: "2" is both the upper edge of 160 m and the meters number of 2
    // m, and K wins because its row comes first.
    if ((value >= row.low && value <= row.high) || value == row.meterValue)
      return {row.letter, row.meters, static_cast<double>(row.low) * 1000.0,
              static_cast<double>(row.high) * 1000.0};
  }
  return {'L', "???", 0, 0};
}

// The search is case-sensitive and finds the word inside a longer one, so "CW-R" is Digital.
std::string ClassifyMode(const std::string& mode) {
  for (const char* digital : {"CW", "FSK", "RTTY"})
    if (mode.find(digital) != std::string::npos) return "Digital";
  return "Phone";
}

std::string MetersOfLetter(char letter) {
  for (const BandRow& row : kBands)
    if (row.letter == letter) return row.meters;
  return "?";
}
