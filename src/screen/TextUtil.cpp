// SPDX-License-Identifier: MIT
// Text utilities of the toolkit: removing a set of characters, replacing one character,
// finding the first significant digit.
#include "screen/ToolkitState.h"
#include "screen/Video.h"

std::string StripChars(const std::string& text, const std::string& set) {
  std::string out;
  for (char c : text)
    if (set.find(c) == std::string::npos) out += c;
  CutToToolkitMax(out);
  return out;
}

std::string ReplaceChar(const std::string& text, char from, char to) {
  std::string out = text;
  for (char& c : out)
    if (c == from) c = to;
  CutToToolkitMax(out);
  return out;
}

// Characters whose numeric value is 0 (the digit 0, letters, blanks) are passed over.
int FirstDigit(const std::string& text) {
  for (char c : text)
    if (c >= '1' && c <= '9') return c - '0';
  return -1;
}
