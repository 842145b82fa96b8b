// SPDX-License-Identifier: MIT
// The logbook frame: title line, and when full the entry-count line and the bottom rule.
#pragma once

void LogbookFrame(bool full);

// The entry-count line inside the frame: the count and the last entry's callsign.
void ShowEntryCount();
