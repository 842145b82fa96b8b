// SPDX-License-Identifier: MIT
// The QSOs of the other positions of a multi-station group, kept in memory beside the
// loaded logbook (never written into it): by position and record number, as each position
// publishes them, with the band letter and mode class of the duplicate check.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include "logstore/LogRecord.h"

struct GroupQso {
  LogRecord rec;
  char band = 'Z';
  std::string modeClass;   // two characters, as the log index keeps them
};

struct GroupLogState {
  std::map<std::string, std::map<int32_t, GroupQso>> byStation;   // position -> record -> QSO
  size_t qsos = 0;
  uint64_t changes = 0;   // counts every put and removal, for the readers' caches
};

GroupLogState& Group();

// Puts or replaces record `record` of position `station`.
void GroupPut(const std::string& station, int32_t record, const GroupQso& qso);
// Takes the record away (the position deleted it); false when it was not there.
bool GroupRemove(const std::string& station, int32_t record);
void GroupClear();

struct GroupHit {
  const GroupQso* qso = nullptr;
  std::string station;
};

// The most recent QSO of another position whose 12-character callsign equals the callsign;
// with perBand only QSOs of that band whose mode class occurs in modeClass count.
GroupHit FindGroupQso(const std::string& callsign, bool perBand, char band, const std::string& modeClass);

// Callsigns of the other positions' QSOs that contain the pattern, each once, at most limit.
std::vector<std::string> GroupPartialMatches(const std::string& pattern, size_t limit);
