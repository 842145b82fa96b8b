// SPDX-License-Identifier: MIT
// A property every fuzz input must keep: when it is broken the target says which and aborts,
// which the fuzzer reports as a finding.
#pragma once
#include <cstdio>
#include <cstdlib>

inline void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}
