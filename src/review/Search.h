// SPDX-License-Identifier: MIT
// The search: matches of one or two patterns sent to a disk file, the screen, the printer or
// QSL labels, over the loaded logbook or every logbook in the current directory.
#pragma once
#include <string>
#include <vector>
#include "review/FieldMenu.h"

// Program-wide options of the search, kept between searches.
struct SearchOptions {
  bool ignoreCase = false;    // "Match capital & small letters?" NO
  bool allLogbooks = false;   // "Search all available logbooks?" YES
};
SearchOptions& SearchOpts();

enum class SearchOutput { DiskFile = 0, Screen = 1, Printer = 2, QslLabels = 3 };

// A search item with its pattern.
struct SearchPattern {
  SearchItem item;
  std::string text;           // as typed, trailing blanks cut
};

// The main-menu entry; returns at once when the log is empty.
void Search();

// Whether an item holds for a value: the pattern occurs in it, or both are empty.
bool ItemHolds(const std::string& pattern, const std::string& value, bool ignoreCase);

// The output menu; false on Esc. F1 and F2 toggle the options.
bool ChooseSearchOutput(SearchOutput& output);

// The pattern of each item; false on Esc (the abort flag is set).
bool AskSearchPatterns(std::vector<SearchPattern>& patterns);
