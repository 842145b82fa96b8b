// SPDX-License-Identifier: MIT
// The sort of the log by one field: 16-character keys, the heap sort, the sort index file
// (.IDX) with the log index in sorted order, and the permanent save in sorted order.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include "logstore/LogRecord.h"

constexpr int kSortKeyLength = 16;
using SortKeyText = std::array<char, kSortKeyLength>;

// FREQUENCY (9 characters with their blanks) reduced to whole MHz and one decimal and
// zero-padded: "14.025" gives "014.0", "14" gives "0014 ".
std::string NormaliseFrequency(const std::string& field);
// A date-time as decimal text: up to 16 significant digits, no leading blank, trailing
// zeros dropped.
std::string DateTimeKeyText(double dateTime);
// The key of a record (166 bytes) for a field kind of the field menu: the field text without
// trailing blanks and then the start date-time, cut or blank-padded to 16 characters.
SortKeyText SortKeyOfBytes(int kind, const char* record);
std::string SortKey(int kind, const LogRecord& rec);

// The progress panel (row 13) and the elapsed time of a running sort.
struct SortProgress {
  bool shown = false;       // false: nothing is drawn (the panel is not on the screen)
  int count = 0;            // the last value of the panel
  double start = 0;         // date-time the sort started
  bool firstCall = true;
  int lastCurrent = -1;
  int64_t lastSecond = -1;
};
void ShowSortProgress(SortProgress& progress, int current);

// Heap sort of entries 1..count ascending by key, the record number moving with its key.
// Entry 0 of both arrays is unused.
void HeapSort(std::vector<SortKeyText>& keys, std::vector<int16_t>& numbers, int count,
              SortProgress& progress);

// The check before the work arrays are made: every log whose record numbers the 2-byte sort
// index can hold is sorted; any other count gives the out-of-memory error.
void CheckSortMemory();

// The passes of a sort without its questions: keys from the logbook file, the heap sort, the
// .IDX file and the log index in sorted order; the sorted view is then active.
void SortEntries(int kind, const std::string& name, SortProgress& progress);

// Rewrites the logbook file in sorted order from its .BAK copy; the sorted view ends. False
// (and the logbook file untouched) when the logbook is read-only or the copy or the rewrite
// failed.
bool SaveSortedLog(SortProgress& progress);

// The sort screen for a field chosen on the field menu; nothing happens below 2 entries.
void Sort(int kind, const std::string& name);

// "SORT logbook file by any field": the field menu in sort mode, then the sort.
void SortLogbook();
