// SPDX-License-Identifier: MIT
// The standings of a logbook file, for the command line: read without loading the logbook.
#pragma once
#include <string>
#include <vector>

struct AwardsPrintout {
  bool ok = false;
  std::string error;                 // why not, when not ok
  std::vector<std::string> lines;    // the report
};

// Reads LOGBOOK.LOG (the extension may be given) and the reference files and reports.
AwardsPrintout AwardsOfLogbook(const std::string& logbookName);
