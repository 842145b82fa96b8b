// SPDX-License-Identifier: MIT
// Fuzz target: the numbers read out of the configuration's text values.
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "setup/DerivedValues.h"
#include "support/FuzzRequire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double value = NumericValue(text);
  Require(std::isfinite(value), "finite value");
  const int rounded = RoundedValue(text);
  if (value > INT_MIN && value < INT_MAX) {
    Require(std::fabs(value - rounded) <= 0.5, "rounded to the nearest whole number");
  } else {
    Require(rounded == (value > 0 ? INT_MAX : INT_MIN), "kept within int range");
  }
  // Blanks in front change nothing.
  Require(NumericValue("  " + text) == value, "leading blanks skipped");
  return 0;
}
