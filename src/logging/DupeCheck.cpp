// SPDX-License-Identifier: MIT
// The duplicate check over the log index, the partial-call match, and the "QSO'd before!" box.
#include "logging/DupeCheck.h"

#include <algorithm>
#include <cstring>
#include "logging/ClockRefresh.h"
#include "state/ProgramState.h"
#include "logstore/Bands.h"
#include "logging/DateFormat.h"
#include "logging/LoggingState.h"
#include "logging/MessageArea.h"
#include "logstore/GroupLog.h"
#include "platform/Sound.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Video.h"
#include "setup/ContestSettings.h"

namespace {

// Looks a new callsign up in the station's own index and, failing that, among the group's QSOs. A
// hit of either kind is copied to the worked-before buffer and clears noDupeFound;
// DrawQsoBeforeBox later prints from that buffer, so DuplicateCheck must have run first. The
// partial-call search is a separate scan that changes no state.
constexpr int kCallWidth = 12;
constexpr int kSignatureTones[] = {100, 150, 200, 250, 300, 350};
constexpr int kContestDupeTone = 1500;
constexpr int kBoxLeft = 28;
constexpr int kBoxRight = 46;
constexpr int kBoxTextCol = 30;

}  // namespace

int FindEarlierQso(const std::vector<IndexEntry>& index, int count, const std::string& callsign,
                   bool perBand, char band, const std::string& modeClass) {
  // The callsign is brought to the index's width of 12, so the comparison takes in the trailing
  // blanks and W1A does not match W1AB.
  std::string wanted = FitField(callsign, kCallWidth);
  // Entries are numbered from 1 and element 0 is not looked at, so the highest usable number is
  // size - 1. An empty index gives -1 and the loop does not run.
  int last = std::min<int>(count, static_cast<int>(index.size()) - 1);
  const char* key = wanted.data();
  for (int n = last; n >= 1; --n) {
    const IndexEntry& entry = index[n];
    // The length is tested first because memcmp reads 12 bytes whatever the size of the string.
    if (entry.callsign.size() != kCallWidth ||
        std::memcmp(entry.callsign.data(), key, kCallWidth) != 0) {
      continue;
    }
    if (perBand &&
        (entry.band != band || modeClass.find(entry.modeClass) == std::string::npos)) {
      continue;
    }
    return n;
  }
  return 0;
}

std::vector<int> PartialCallMatches(const std::vector<IndexEntry>& index, int count,
                                    const std::string& pattern, int limit) {
  std::vector<int> found;
  int last = std::min<int>(count, static_cast<int>(index.size()) - 1);
  // A limit of 0 gives an empty result; an empty pattern matches every entry until the limit is
  // reached.
  for (int n = 1; n <= last && static_cast<int>(found.size()) < limit; ++n) {
    if (index[n].callsign.find(pattern) != std::string::npos) found.push_back(n);
  }
  return found;
}

void DrawQsoBeforeBox() {
  const LogRecord& before = Log().buffers[kWorkedBeforeBuffer];
  DrawBox(kBoxLeft, kBoxRight, 2, 8, 3, Attrs().normal, Attrs().highlight, 0);
  PrintAt(" QSO'd before! ", 2, kBoxTextCol, 0);
  PrintAt("DATE: " + FormatLogDate(before.startTime), 3, kBoxTextCol, 0);
  // With a multiplier in use the contest exchange is kept in the city field, so that is what the
  // box shows here.
  if (Program().contestMode && Contest().multiplierInUse) {
    PrintAt("MULT: " + RightTrim(before.city.substr(0, 10)), 4, kBoxTextCol, 0);
  } else {
    PrintAt("SENT: " + RightTrim(before.reportSent), 4, kBoxTextCol, 0);
  }
  PrintAt("RCVD: " + RightTrim(before.reportRcvd), 5, kBoxTextCol, 0);
  PrintAt("FREQ: " + before.frequency.substr(0, 5) + " MHz.", 6, kBoxTextCol, 0);
  PrintAt("MODE: " + RightTrim(before.mode), 7, kBoxTextCol, 0);
  // A QSO of another position of the group names that position on the box's lower edge.
  const std::string& station = Logging().workedBeforeStation;
  if (!station.empty()) PrintAt(" by " + station.substr(0, 11) + " ", 8, kBoxTextCol, 0);
}

bool DuplicateCheck() {
  LoggingState& state = Logging();
  LogStore& log = Log();
  LogRecord& entry = log.buffers[kEntryBuffer];
  bool contest = Program().contestMode;
  state.logged = false;
  state.noDupeFound = true;
  state.keepEntry = true;
  SaveMessageArea();
  PrintAt("CHECKING", 2, 3, Attrs().blinkNormal);

  char band = 'Z';
  std::string modeClass;
  ClassifyBand(entry.frequency, entry.mode, band, modeClass);
  bool perBand = contest && Contest().separateDupeSheets;
  int hit = FindEarlierQso(log.index, log.count, entry.callsign, perBand, band, modeClass);
  // Without a QSO of its own the station looks in the QSOs of the other positions.
  const GroupHit groupHit = hit > 0 ? GroupHit{} : FindGroupQso(entry.callsign, perBand, band, modeClass);
  bool backToCall = false;
  // Cleared before a new hit is stored; otherwise a QSO from the own log could carry the position
  // name of an earlier group hit.
  state.workedBeforeStation.clear();
  if (hit > 0 || groupHit.qso != nullptr) {
    for (int hertz : kSignatureTones) platform::Tone(hertz, 1);
    state.noDupeFound = false;
    if (hit > 0) {
      ReadRecord(RecordNumberFor(hit));
      // ReadRecord delivers into the work buffer, which other reads use too, so the box gets its
      // own copy.
      log.buffers[kWorkedBeforeBuffer] = log.buffers[kWorkBuffer];
    } else {
      log.buffers[kWorkedBeforeBuffer] = groupHit.qso->rec;
      state.workedBeforeStation = groupHit.station;
    }
    const LogRecord& before = log.buffers[kWorkedBeforeBuffer];
    // A contest duplicate leaves the entry as typed and sends the cursor back; otherwise the known
    // station's details are copied in to save typing.
    if (contest) {
      platform::Tone(kContestDupeTone, 1);
      backToCall = true;
    } else {
      entry.name = before.name;
      entry.city = before.city;
      entry.state = before.state;
      entry.country = before.country;
      entry.qslStatus = before.qslStatus;
    }
  }
  // startSet keeps the first start time when the callsign is corrected and checked again.
  if (Program().autoEntry && !contest && !state.startSet) {
    entry.startTime = UtcNow();
    state.startSet = true;
    state.timeOnText = FormatLogTime(entry.startTime);
  }
  return backToCall;
}
