// SPDX-License-Identifier: MIT
// The scan of one logbook for the search's items, each match sent to the chosen output.
#pragma once
#include <vector>
#include "review/Search.h"
#include "review/SearchDiskFile.h"

struct SearchRun {
  SearchOutput output = SearchOutput::Screen;
  std::vector<SearchPattern> patterns;   // one or two
  SearchFile file;                       // the disk-file output
  int matches = 0;
  int lastMatch = 0;                     // position of the last match
  bool first = true;                     // the output routine's first call
  bool allLogbooks = false;
};

// Scans entries 1 to the QSO count of the logbook open on the logbook channel. False when
// the abort flag ended it.
bool ScanLogbook(SearchRun& run);
