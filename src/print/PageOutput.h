// SPDX-License-Identifier: MIT
// Output of one entry on printed pages: the page text asked on the first call, page heads,
// the 50-line page with its footer and form feed, the page break before a notepad.
#pragma once
#include <string>
#include "print/Paging.h"

// Writes the working record as entry `position` in the detailed or single-line layout. On the
// first call (`first`, cleared here) it asks for the page text; Esc there sets the abort flag
// and nothing is printed.
void OutputEntryOnPrinter(int position, bool detailed, bool& first);

// Writes entry `position` on paper: for kind Printer a logbook page entry as above, for kind
// QslLabel its label (`first` is cleared).
void OutputEntryOnPaper(OutputKind kind, int position, bool detailed, bool& first);

// The footer line: own callsign, blanks, the short name, "  Page" and the page number, 79
// characters in all.
std::string PageFooter(const std::string& callsign, const std::string& shortName, int page);

// The last 8 characters of the loaded logbook's name.
std::string LogShortName();
