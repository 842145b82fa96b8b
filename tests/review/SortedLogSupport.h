// SPDX-License-Identifier: MIT
// A small logbook sorted by the sort screen itself (the permanent save declined), for the
// tests of every reader of entry n in a sorted view.
#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include "review/ReviewTestSupport.h"
#include "review/Sort.h"

// Seven QSOs in file order; sorted by callsign they are K1ZZ (5), Q1ABC (6), Q9ABC (1),
// Q9ZZ (7), QA1ABC (3), QQ9X (4), W1AW (2). "Q9" is in entries 3, 4 and 6 of that view.
// Every QSL STATUS is "R".
inline const std::vector<std::string> kSevenCalls = {"Q9ABC", "W1AW",  "QA1ABC", "QQ9X",
                                                     "K1ZZ",  "Q1ABC", "Q9ZZ"};

inline std::vector<LogRecord> SevenQsos() {
  std::vector<LogRecord> records;
  int n = 0;
  for (const std::string& call : kSevenCalls) {
    LogRecord rec;
    rec.callsign = FitField(call, 12);
    rec.name = FitField("NAME", 10);
    rec.state = FitField("PA", 3);
    rec.mode = FitField("CW", 4);
    rec.frequency = FitField("14.025", 9);
    rec.startTime = DateSerial(1992, 12, 20) + TimeSerial(14, ++n, 0);
    rec.endTime = rec.startTime;
    rec.qslStatus = "R";
    records.push_back(rec);
  }
  return records;
}

// Writes the seven QSOs as TEST.LOG and sorts them by CALLSIGN on the sort screen, declining
// the permanent save.
inline void WriteSortedSevenQsos() {
  std::string bytes;
  for (const LogRecord& rec : SevenQsos()) bytes += EncodeRecord(rec);
  TempDir::Write("TEST.LOG", bytes);
  Program().logbookName = "TEST";
  Log().lastLoadedName = "TEST";
  OpenLogFiles();
  RebuildIndex(false);
  for (const char* answer : {"Y", "N"}) {
    platform::headless::PushWaitMs(30);
    platform::headless::PushText(answer);
    platform::headless::PushWaitMs(400);
  }
  Sort(1, "CALLSIGN");
}

// The callsigns of the seven QSOs that printed bytes hold (blank-padded to the 11 characters
// every layout shows), in the order they were printed.
inline std::vector<std::string> PrintedCalls(const std::string& bytes) {
  std::vector<std::pair<size_t, std::string>> found;
  for (const std::string& call : kSevenCalls) {
    const std::string field = FitField(call, 11);
    for (size_t at = bytes.find(field); at != std::string::npos; at = bytes.find(field, at + 1))
      found.push_back({at, call});
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> calls;
  for (const auto& entry : found) calls.push_back(entry.second);
  return calls;
}

// The edit marks of index entries 1 to 7 as one text.
inline std::string EditMarks() {
  std::string marks;
  for (int n = 1; n <= 7; ++n) marks += Log().index[n].editMark;
  return marks;
}
