// SPDX-License-Identifier: MIT
// The callsign check of cluster spots.
#include "packet/SpotCallsign.h"

bool IsCallsign(const std::string& call) {
  if (call.empty()) return false;
  for (char c : call) {
    const bool letter = c >= 'A' && c <= 'Z';
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '/') return false;
  }
  return true;
}
