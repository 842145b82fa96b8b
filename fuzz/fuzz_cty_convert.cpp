// SPDX-License-Identifier: MIT
// Fuzz target: arbitrary text as cty.dat, converted to PREFIX.LIB; the result must be whole
// 80-byte lines that the prefix index takes in full, longest key first.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dxdata/BeamHeading.h"
#include "dxdata/CtyConvert.h"
#include "dxdata/PrefixIndex.h"
#include "support/FuzzRequire.h"

namespace {

// A coordinate field holds a decimal number, right-aligned, or is blank (beyond any real one).
bool IsCoordinateField(const std::string& field) {
  const size_t first = field.find_first_not_of(' ');
  if (first == std::string::npos) return true;
  size_t i = first;
  if (field[i] == '-') ++i;
  size_t digits = 0;
  bool point = false;
  for (; i < field.size(); ++i) {
    if (field[i] >= '0' && field[i] <= '9') {
      ++digits;
    } else if (field[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const CtyConversion result = ConvertCtyToPrefixLib(text);
  Require(result.prefixLib.size() == static_cast<size_t>(result.lines) * kPrefixLineLength,
          "whole lines");
  PrefixIndexState index;
  BuildPrefixIndex(result.prefixLib, index);
  Require(index.keys.size() == static_cast<size_t>(result.lines), "every line indexed");
  size_t previousLength = kPrefixKeyLength;
  for (int n = 0; n < result.lines; ++n) {
    const std::string record = result.prefixLib.substr(n * kPrefixLineLength, kPrefixLineLength);
    Require(record.compare(kPrefixLineLength - 2, 2, "\r\n") == 0, "line end");
    Require(record.find_first_of("\r\n") == static_cast<size_t>(kPrefixLineLength - 2),
            "no line end inside a line");
    const PrefixLine line = DecodePrefixLine(record);
    const size_t keyLength = line.key.find_last_not_of(' ') + 1;
    Require(keyLength >= 1 && keyLength <= previousLength, "longest key first");
    previousLength = keyLength;
    Require(IsCoordinateField(line.latitude) && IsCoordinateField(line.longitude),
            "coordinates are numbers");
    (void)HeadingBetween(0, 0, DxNumericValue(line.latitude), DxNumericValue(line.longitude));
  }
  return 0;
}
