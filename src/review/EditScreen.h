// SPDX-License-Identifier: MIT
// The edit entry screen: correct, annotate or delete logged QSOs; compaction on leaving.
#pragma once
#include <string>

// Lists the entries whose index callsign contains `pattern` and edits one of them; no match
// leaves "NO LOG ENTRIES FOR " + pattern as the pending message.
void EditByPattern(const std::string& pattern);
// Edits entry n (n > 0) at once.
void EditEntry(int entry);
// Asks for the entry number offering `offered`, then edits it (the views' and search's F1).
void ChooseAndEdit(int offered);

// Saves since the last backup; program-wide, kept between visits.
int& SaveCounter();
