// SPDX-License-Identifier: MIT
// The band table with single-precision edges and the mode classes.
#include "logstore/Bands.h"

#include <cctype>
#include <cstdlib>
#include "logstore/LogRecord.h"

namespace {

// Turns the frequency and mode texts of a QSO into a band letter and a mode class. ClassifyBand
// reads the frequency with LeadingNumber, looks the number up in kBandTable and works out the
// class from the mode alone. BandMetres searches the same table by letter, so each row needs a
// letter of its own.
struct BandRow {
  float lower;
  float upper;
  char letter;
  const char* metres;
};

// Tested in this order; the first band that holds the frequency wins.
constexpr BandRow kBandTable[] = {
    {890.0f, 942.0f, 'N', "900"}, {420.0f, 450.0f, 'M', "432"}, {220.0f, 230.0f, 'L', "220"},
    {144.0f, 148.0f, 'K', "2"},   {50.0f, 54.0f, 'J', "6"},     {28.0f, 29.7f, 'I', "10"},
    {24.89f, 24.99f, 'H', "12"},  {21.0f, 21.45f, 'G', "15"},   {18.068f, 18.168f, 'F', "17"},
    {14.0f, 14.35f, 'E', "20"},   {10.1f, 10.15f, 'D', "30"},   {7.0f, 7.3f, 'C', "40"},
    {3.5f, 4.0f, 'B', "80"},      {1.8f, 2.0f, 'A', "160"},
};

}  // namespace

float LeadingNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  // Collected as text and converted once, so the value is the float nearest the decimal.
  std::string digits;
  bool point = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    // The cast matters because isdigit is undefined for a negative char.
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits += c;
    } else if (c == '.' && !point) {
      point = true;
      digits += c;
    } else {
      // A second point ends the number, so "14.025.3" reads as 14.025.
      break;
    }
  }
  if (digits.empty() || digits == ".") return 0.0f;
  return std::strtof(digits.c_str(), nullptr);
}

std::string ModeClassOf(const std::string& mode) {
  std::string m = RightTrim(mode);
  std::string cls;
  if (m.empty()) {
    // "CWN" has to be tested before "CW", which it contains; otherwise it would come back as
    // itself instead of "CW".
    cls = "??";
  } else if (m.find("CWN") != std::string::npos) {
    cls = "CW";
  } else if (m.find("CW") != std::string::npos || m.find("FSK") != std::string::npos ||
             m.find("RTTY") != std::string::npos) {
    cls = m;
  } else {
    cls = "Phone";
  }
  return cls + "    ";
}

char BandLetterOf(float megahertz) {
  for (const BandRow& row : kBandTable) {
    // Both edges belong to the band. Text and table are both rounded to float, so "14.350" equals
    // 14.35f exactly and gives 'E'.
    if (row.lower <= megahertz && megahertz <= row.upper) return row.letter;
  }
  return 'Z';
}

std::string BandMetres(char band) {
  for (const BandRow& row : kBandTable) {
    if (row.letter == band) return row.metres;
  }
  return "??";
}

void ClassifyBand(const std::string& frequency, const std::string& mode, char& band,
                  std::string& modeClass) {
  band = BandLetterOf(LeadingNumber(frequency));
  modeClass = ModeClassOf(mode);
}
