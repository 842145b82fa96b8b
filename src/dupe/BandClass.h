// SPDX-License-Identifier: MIT
// dupe-wbl's own band and class of a QSO: band letters A to K from the frequency (or the band
// typed as its meters), L for anything else; "Digital" or "Phone" from the mode.
#pragma once
#include <string>

struct DupeBand {
  char letter;          // 'A' ... 'K', or 'L' outside every band
  std::string meters;   // "160" ... "2", or "???"
  double lowKHz;        // band edges in kHz (0 for L)
  double highKHz;
};

// The leading number of a text, as single precision; text that is no number gives 0.
float FrequencyValue(const std::string& text);
DupeBand ClassifyBand(const std::string& frequency);
// "Digital" when the mode contains CW, FSK or RTTY anywhere, else "Phone".
std::string ClassifyMode(const std::string& mode);
// The meters text a sheet shows for a band letter ("?" for a letter outside the table).
std::string MetersOfLetter(char letter);
