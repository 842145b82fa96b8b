// SPDX-License-Identifier: MIT
// The "new one" mark and the standings it is read from, kept until the log changes: a record
// written, a QSO added or marked deleted, another logbook loaded.
#include "awards/NewOneMark.h"

#include "awards/AwardsScreen.h"
#include "dxdata/AwardHooks.h"
#include "dxdata/DxccTable.h"
#include "logstore/GroupLog.h"
#include "logstore/LogStore.h"

namespace {

// The fields from logbook to entities record the state of the log and the DXCC table when the
// standings were added up. LoggedStandings compares them all, and one difference is enough to add
// up again.
struct StandingsCache {
  bool valid = false;
  std::string logbook;      // the logbook they were added up for
  int count = 0;
  uint32_t writes = 0;
  int deleted = 0;
  const DxccTableState* table = nullptr;
  size_t entities = 0;
  Standings standings;
};

StandingsCache& Cache() {
  static StandingsCache cache;
  return cache;
}

int DeletedMarks(const LogStore& log) {
  int marks = 0;
  for (int n = 1; n <= log.count && n < static_cast<int>(log.index.size()); ++n)
    marks += log.index[static_cast<size_t>(n)].editMark == '*';
  return marks;
}

// Reads the log bytes once and picks the records through the index, leaving out those marked
// deleted. An empty log gives empty standings without a read.
Standings AddUpLoadedLog() {
  Standings standings;
  const LogStore& log = Log();
  if (log.count <= 0) return standings;
  std::string bytes;
  ReadLogBytes(bytes);
  for (int n = 1; n <= log.count && n < static_cast<int>(log.index.size()); ++n) {
    if (log.index[static_cast<size_t>(n)].editMark == '*') continue;
    // Record numbers start at 1: record 3 begins at byte 2 * 166 = 332. A record that would run
    // past the bytes read is skipped below.
    const size_t at = static_cast<size_t>(RecordNumberFor(n) - 1) * kRecordLength;
    if (at + kRecordLength > bytes.size()) continue;
    AddToStandings(DecodeRecord(bytes.substr(at, kRecordLength)), DxccTableInUse(), standings);
  }
  return standings;
}

// The standings behind the marks: the station's own, and in a multi-station group the other
// positions' QSOs as well, so a mark tells what the whole group still needs.
struct GroupCache {
  uint64_t ownVersion = 0;
  // All bits set, a value the group's change counter does not start from, so the first comparison
  // finds a difference and fills the cache.
  uint64_t changes = ~uint64_t{0};
  Standings standings;
};

GroupCache& WithGroup() {
  static GroupCache cache;
  return cache;
}

// Raised whenever LoggedStandings adds up again. MarkStandings compares this number to learn that
// its copy of the station's own standings is out of date.
uint64_t& OwnVersion() {
  static uint64_t version = 0;
  return version;
}

const Standings& MarkStandings() {
  // This call must come before the version is compared, because it is what raises the version
  // after a change in the log.
  const Standings& own = LoggedStandings();
  if (Group().qsos == 0) return own;
  GroupCache& cache = WithGroup();
  if (cache.ownVersion != OwnVersion() || cache.changes != Group().changes) {
    // The group's QSOs are added to a copy, so the station's own standings, which the standings
    // screen shows, stay without them.
    cache.standings = own;
    for (const auto& [station, records] : Group().byStation)
      for (const auto& [record, qso] : records) AddToStandings(qso.rec, DxccTableInUse(), cache.standings);
    cache.ownVersion = OwnVersion();
    cache.changes = Group().changes;
  }
  return cache.standings;
}

}  // namespace

// The order of the tests decides the answer: entity, then band, then mode group. An entity worked
// only on 20 m CW and asked for on 40 m phone is a new band, not a new mode. Modes are not kept
// per band: after 40 m CW and 20 m phone, 40 m phone counts as worked.
NewOne NewOneOf(const Standings& standings, int entity, int band, ModeGroup group) {
  if (entity <= 0) return NewOne::Unknown;
  const auto found = standings.dxcc.marks.find(entity);
  if (found == standings.dxcc.marks.end()) return NewOne::New;
  const AwardMark& mark = found->second;
  // The band is tested for -1 first, since a shift by a negative count is undefined.
  if (band >= 0 && (mark.workedBands & (1u << band)) == 0) return NewOne::NewBand;
  if (group != ModeGroup::None && (mark.workedModes & (1u << static_cast<int>(group))) == 0)
    return NewOne::NewMode;
  return mark.confirmed ? NewOne::Confirmed : NewOne::Worked;
}

std::string NewOneText(NewOne mark) {
  switch (mark) {
    case NewOne::New: return "NEW";
    case NewOne::NewBand: return "NEW BAND";
    case NewOne::NewMode: return "NEW MODE";
    case NewOne::Worked: return "WORKED";
    case NewOne::Confirmed: return "CONFIRMED";
    case NewOne::Unknown: break;
  }
  return "";
}

// Each call counts the deletion marks again, as a mark set in the index need not show in the other
// values compared. The reference is to the cache itself, so its contents change at the next adding
// up.
const Standings& LoggedStandings() {
  StandingsCache& cache = Cache();
  const LogStore& log = Log();
  const int deleted = DeletedMarks(log);
  if (!cache.valid || cache.logbook != log.lastLoadedName || cache.count != log.count ||
      cache.writes != log.writes || cache.deleted != deleted || cache.table != &DxccTableInUse() ||
      cache.entities != DxccTableInUse().entities.size()) {
    cache.standings = AddUpLoadedLog();
    ++OwnVersion();
    cache.valid = true;
    cache.logbook = log.lastLoadedName;
    cache.count = log.count;
    cache.writes = log.writes;
    cache.deleted = deleted;
    cache.table = &DxccTableInUse();
    cache.entities = DxccTableInUse().entities.size();
  }
  return cache.standings;
}

std::string LoggedNewOneMark(const std::string& call, const std::string& frequency,
                             const std::string& mode) {
  const DxccMatch entity = DxccOf(DxccTableInUse(), call);
  // A call without an entity number is answered before the standings are asked for.
  if (entity.number == 0) return "";
  return NewOneText(NewOneOf(MarkStandings(), entity.number, BandIndexOf(frequency), ModeGroupOf(mode)));
}

void RegisterAwardHooks() { SetAwardHooks(LoggedNewOneMark, AwardsScreen); }
