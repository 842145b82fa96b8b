// SPDX-License-Identifier: MIT
// The duplicate check when a new callsign is entered and the partial-call check of contest
// mode; both read only the log index.
#pragma once
#include <string>
#include <vector>
#include "logstore/LogStore.h"

// The most recent index entry (count down to 1) whose 12-character callsign equals the
// callsign exactly; with perBand only entries of the band whose two-character mode class
// occurs in modeClass count. 0 when there is none.
int FindEarlierQso(const std::vector<IndexEntry>& index, int count, const std::string& callsign,
                   bool perBand, char band, const std::string& modeClass);

// Entries 1 to count whose callsign contains the pattern, at most `limit` of them.
std::vector<int> PartialCallMatches(const std::vector<IndexEntry>& index, int count,
                                    const std::string& pattern, int limit);

// The check after field 1 changed: tones, worked-before record, copied fields or the return
// to field 1 in contest mode, the start time in automatic entry, the "QSO'd before!" box.
// Returns true when a contest duplicate sends the cursor back to the callsign.
bool DuplicateCheck();

// The "QSO'd before!" box for the worked-before record.
void DrawQsoBeforeBox();
