// SPDX-License-Identifier: MIT
// The duplicate check sheet: callsigns sorted in three columns, repeats marked "<-DUPE!",
// one sheet per band and class or one for the whole log; printed and saved as a .DUP file.
#pragma once
#include <string>
#include <vector>
#include "dupe/DupeJob.h"
#include "dupe/DupeQso.h"

struct DupeSheet {
  char letter = 'L';
  std::string meters;
  std::string className;              // "Phone", "Digital", or "" for a single sheet
  std::vector<std::string> entries;   // 16 characters each, sorted and marked
  int dupes = 0;
};

// The sheets of the log in the order they are printed, sheets without QSOs left out.
std::vector<DupeSheet> BuildDupeSheets(const std::vector<DupeQso>& records, bool separate);

// The sheet exactly as printed: pages of 150 numbered entries, the totals, the page end.
std::string FormatDupeSheet(const DupeSheet& sheet, const std::string& callsign,
                            const std::string& contestName);

// The name of the sheet's text file without ".DUP": meters and class, cut to 8.
std::string DupeFileName(const DupeSheet& sheet);

// The whole job with its questions: each sheet printed, copied, and saved on request.
void DupeSheetJob(const DupeJob& job, const std::vector<DupeQso>& records);
