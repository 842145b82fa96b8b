// SPDX-License-Identifier: MIT
// The field menu of the search and the sort: the eleven searchable fields, their names as
// shown and their values in a record.
#pragma once
#include <string>
#include <vector>
#include "logstore/LogRecord.h"

constexpr int kSearchFieldCount = 11;   // kinds 1 to 11

struct SearchItem {
  int kind = 0;        // 1 CALLSIGN ... 11 INFORMATION
  std::string name;    // as shown on the menu
};

// The field menu; sortMode: " Logbook SORT by:" and one item; else one or two items
// (the second-item prompt and arrow). Empty on Esc.
std::vector<SearchItem> FieldMenu(bool sortMode);

// The name of a field kind as the menu shows it (contest titles, the custom title).
std::string SearchFieldName(int kind, bool sortMode);

// The value of a field kind in a record, trailing blanks cut (the date in the date format).
std::string SearchFieldValue(int kind, const LogRecord& rec);
