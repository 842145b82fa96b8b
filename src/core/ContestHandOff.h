// SPDX-License-Identifier: MIT
// Handing the loaded logbook to dupe-wbl: the hand-off file TEMP-WBL and the run of dupe-wbl.
#pragma once
#include <string>

inline const std::string kHandOffFileName = "TEMP-WBL";

// The hand-off line, CR LF included: the logbook name and the callsign in double quotes (a
// double quote inside them is left out), the QSO count, the job flag -1 (dupe sheet) or 0.
std::string HandOffLine(const std::string& logbookName, int count, const std::string& callsign,
                        bool dupeSheet);

// Writes TEMP-WBL for the loaded logbook and runs dupe-wbl from beside this program through
// the shell routine; the caller's menu is redrawn afterwards.
void ContestHandOff(bool dupeSheet);
