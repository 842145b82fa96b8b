// SPDX-License-Identifier: MIT
// What dupe-wbl works from: the hand-off values, the contest values, and the two ways a job
// ends early (Esc, or a failure with its message).
#pragma once
#include <stdexcept>
#include <string>
#include "setup/ContestSettings.h"

inline const std::string kDupeProgramName = "DUPE-WBL";

struct DupeJob {
  std::string logbookName;   // as loaded by log-wbl, with any path, without extension
  int count = 0;             // QSOs in the logbook
  std::string callsign;      // the station's own callsign
  bool dupeSheet = true;     // true: duplicate check sheet; false: contest log
  ContestSettings contest;   // the values of CONTEST.ID
};

// Esc waiting between QSOs: the program ends at once.
struct DupeEnd {};

// A missing or damaged input, or a printer fault: the program ends with the message.
struct DupeFailure : std::runtime_error {
  explicit DupeFailure(const std::string& message) : std::runtime_error(message) {}
};

// A number as printed in dupe-wbl's lines and screens: a blank, the digits, a blank.
inline std::string PrintedNumber(long long n) {
  return (n < 0 ? "" : " ") + std::to_string(n) + " ";
}
