// SPDX-License-Identifier: MIT
// The group's QSOs of the other positions.
#include "logstore/GroupLog.h"

#include <set>

// Keeps the other positions' QSOs in one object shared by the whole program: put, remove and clear
// change it, and the two searches walk its maps. Each actual change moves a counter by which a
// reader can tell its cached result is stale. A hit points into the maps, so it must be used
// before that record is replaced, removed or cleared.
GroupLogState& Group() {
  static GroupLogState state;
  return state;
}

void GroupPut(const std::string& station, int32_t record, const GroupQso& qso) {
  auto& records = Group().byStation[station];
  // Only a new record number raises the total; replacing a record leaves it.
  if (records.find(record) == records.end()) ++Group().qsos;
  records[record] = qso;
  ++Group().changes;
}

bool GroupRemove(const std::string& station, int32_t record) {
  auto found = Group().byStation.find(station);
  if (found == Group().byStation.end() || found->second.erase(record) == 0) return false;
  --Group().qsos;
  ++Group().changes;
  return true;
}

void GroupClear() {
  // Carried across the reset, since a counter restarting at 0 could repeat a value a cache already
  // holds.
  const uint64_t changes = Group().changes;
  Group() = GroupLogState{};
  Group().changes = changes + 1;
}

GroupHit FindGroupQso(const std::string& callsign, bool perBand, char band, const std::string& modeClass) {
  const std::string wanted = FitField(callsign, 12);
  GroupHit hit;
  for (const auto& [station, records] : Group().byStation) {
    for (const auto& [record, qso] : records) {
      if (qso.rec.callsign != wanted) continue;
      if (perBand && (qso.band != band || modeClass.find(qso.modeClass) == std::string::npos)) continue;
      // With equal start times the first one met, by position and then record number, stays.
      if (hit.qso == nullptr || qso.rec.startTime > hit.qso->rec.startTime) {
        hit.qso = &qso;
        hit.station = station;
      }
    }
  }
  return hit;
}

std::vector<std::string> GroupPartialMatches(const std::string& pattern, size_t limit) {
  std::set<std::string> seen;
  std::vector<std::string> found;
  for (const auto& [station, records] : Group().byStation) {
    for (const auto& [record, qso] : records) {
      if (found.size() >= limit) return found;
      if (qso.rec.callsign.find(pattern) == std::string::npos) continue;
      if (seen.insert(qso.rec.callsign).second) found.push_back(qso.rec.callsign);
    }
  }
  return found;
}
