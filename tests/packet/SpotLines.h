// SPDX-License-Identifier: MIT
// Spot lines as a node writes them, for the tests of the spot window and its parsing.
#pragma once
#include <string>

// A spot line with the frequency ending in column 24 and the callsign from column 27 (a wide
// frequency reaches into the spotter's padding), the comment in 31 columns and the time.
inline std::string SpotLine(const std::string& freq, const std::string& call,
                            const std::string& comment = "", const std::string& time = "2130") {
  std::string head = "DX de K1TTT:";
  head += std::string(24 - head.size() - freq.size(), ' ') + freq + "  ";
  std::string call13 = (call + std::string(13, ' ')).substr(0, 13);
  std::string comment31 = (comment + std::string(31, ' ')).substr(0, 31);
  return head + call13 + comment31 + time + "Z\r\n";
}
