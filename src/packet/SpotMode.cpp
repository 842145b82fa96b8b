// SPDX-License-Identifier: MIT
// Mode words of spot comments and the segments of the band plan (IARU and US usage) that
// are used for one mode.
#include "packet/SpotMode.h"

#include <cctype>

namespace {

struct ModeWord {
  const char* word;
  const char* mode;  // "SSB" becomes LSB or USB by the frequency
};

constexpr ModeWord kModeWords[] = {
    {"CW", "CW"},     {"SSB", "SSB"},   {"USB", "USB"},     {"LSB", "LSB"},   {"FM", "FM"},
    {"AM", "AM"},     {"RTTY", "RTTY"}, {"FSK", "RTTY"},    {"FT8", "FT8"},   {"FT4", "FT4"},
    {"PSK", "PSK"},   {"PSK31", "PSK"}, {"PSK63", "PSK"},   {"BPSK31", "PSK"}, {"JT65", "JT65"},
    {"JT9", "JT9"},   {"Q65", "Q65"},   {"MSK144", "MSK"},  {"SSTV", "SSTV"},
};

struct Segment {
  double lowKhz;
  double highKhz;
  const char* mode;
};

// Tested in this order: the FT8 calling frequencies first, then CW and phone segments.
constexpr Segment kBandPlan[] = {
    {1840, 1843, "FT8"},         {3573, 3576, "FT8"},         {7074, 7077, "FT8"},
    {10136, 10139, "FT8"},       {14074, 14077, "FT8"},       {18100, 18103, "FT8"},
    {21074, 21077, "FT8"},       {24915, 24918, "FT8"},       {28074, 28077, "FT8"},
    {50313, 50316, "FT8"},       {144174, 144177, "FT8"},
    {1800, 1840, "CW"},          {1843, 2000, "LSB"},         {3500, 3570, "CW"},
    {3600, 4000, "LSB"},         {7000, 7040, "CW"},          {7080, 7300, "LSB"},
    {10100, 10130, "CW"},        {14000, 14070, "CW"},        {14100, 14350, "USB"},
    {18068, 18095, "CW"},        {18111, 18168, "USB"},       {21000, 21070, "CW"},
    {21150, 21450, "USB"},       {24890, 24915, "CW"},        {24931, 24990, "USB"},
    {28000, 28070, "CW"},        {28300, 29300, "USB"},       {29510, 29700, "FM"},
    {50000, 50100, "CW"},        {50100, 50300, "USB"},       {144000, 144110, "CW"},
    {144110, 144400, "USB"},     {145000, 148000, "FM"},      {432000, 432100, "CW"},
    {432100, 432400, "USB"},     {1296000, 1296150, "CW"},    {1296150, 1296400, "USB"},
};

// Below 10 MHz single sideband is the lower one, above it the upper.
std::string Sideband(double khz) { return khz < 10000 ? "LSB" : "USB"; }

// The mode named by a word of the comment, "" when none is.
std::string CommentMode(const std::string& comment) {
  std::string word;
  for (size_t i = 0; i <= comment.size(); ++i) {
    const char c = i < comment.size() ? comment[i] : ' ';
    if (std::isalnum(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      continue;
    }
    for (const ModeWord& m : kModeWords)
      if (word == m.word) return m.mode;
    word.clear();
  }
  return "";
}

}  // namespace

std::string SpotMode(const std::string& comment, double khz) {
  std::string mode = CommentMode(comment);
  if (mode.empty()) {
    for (const Segment& s : kBandPlan)
      if (khz >= s.lowKhz && khz < s.highKhz) {
        mode = s.mode;
        break;
      }
  }
  return mode == "SSB" ? Sideband(khz) : mode;
}

std::string SpotModeDigit(const std::string& mode) {
  if (mode == "LSB") return "1";
  if (mode == "CW") return "3";
  if (mode == "FM") return "4";
  if (mode == "AM") return "5";
  if (mode == "RTTY") return "6";
  if (mode.empty()) return "";
  return "2";  // the data modes go through the upper sideband
}
