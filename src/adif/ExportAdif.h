// SPDX-License-Identifier: MIT
// Export of a logbook (its .LOG, .NOT and .TRK files) as ADI text.
#pragma once
#include <string>

struct AdifExport {
  bool ok = false;
  std::string error;    // why the logbook could not be read
  std::string text;     // the ADI text
  int qsos = 0;
};

// Every QSO of the logbook in file order. `contest` reads the logbook as a contest log: NAME
// holds the serial number sent, CITY the multiplier, the reports the exchanges.
// `createdTimestamp` is "YYYYMMDD HHMMSS" in UTC.
AdifExport ExportAdif(const std::string& logbookName, bool contest,
                      const std::string& createdTimestamp);

// The data specifiers of one QSO and its note (480 characters or ""), ended by <EOR>.
std::string QsoToAdif(const std::string& recordBytes, const std::string& note, bool contest);
