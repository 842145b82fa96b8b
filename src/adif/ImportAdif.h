// SPDX-License-Identifier: MIT
// Import of ADI text into a logbook: new QSOs appended, duplicates skipped, the logbook and
// its notepad written whole or not at all.
#pragma once
#include <istream>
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
// The text is read as it comes, a record at a time; a callsign that is none, or a field
// longer than the reader's limit, refuses its record. The logbook is locked (a missing one
// is made already locked) before it is read; one that may only be read is refused, and an
// import that takes no QSO leaves a missing logbook missing.
AdifImport ImportAdif(std::istream& adi, const std::string& logbookName, bool contest);
AdifImport ImportAdif(const std::string& adiText, const std::string& logbookName, bool contest);

struct AdifRecord;
struct LogRecord;
// One ADIF record as a log record and its note (480 characters, or "" for none), mapped as the
// import maps it; false with the reason when it cannot be a QSO.
bool AdifRecordToQso(const AdifRecord& record, bool contest, LogRecord& rec, std::string& note,
                     std::string& why);
