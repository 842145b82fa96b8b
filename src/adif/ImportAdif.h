// SPDX-License-Identifier: MIT
// Import of ADI text into a logbook: new QSOs appended, duplicates skipped, the logbook and
// its notepad written whole or not at all.
#pragma once
#include <string>
#include <vector>

struct AdifImport {
  bool refusedWhole = false;       // nothing was written
  std::string error;               // why, when refused whole
  int imported = 0;
  int duplicates = 0;
  int refused = 0;                 // records that cannot be QSOs
  std::vector<std::string> messages;   // one per refused record: its place and why
};

// Appends the QSOs of the ADI text to the logbook (created when missing). A QSO already in
// the logbook (same call, same band, start within two minutes) is a duplicate. `contest`
// maps the exchanges and serial numbers to the fields a contest logbook keeps them in.
AdifImport ImportAdif(const std::string& adiText, const std::string& logbookName, bool contest);
