// SPDX-License-Identifier: MIT
// The entry field table and the skipping rules of the logging screen's field loop.
#include "logging/EntryFields.h"

#include "state/ProgramState.h"
#include "logging/LoggingState.h"
#include "logstore/LogStore.h"
#include "setup/ContestSettings.h"

namespace {

// Maps a field number to what the screen needs for it. ResolveField chooses the field to edit;
// EntryFieldPlace, EntryFieldWidth and EntryFieldText then give its position, width and storage.
// They take the same EntryMode, because contest mode gives fields 2 and 4 another meaning, and all
// of them must agree on it.
constexpr int kFieldCount = 16;
constexpr int kMultiplierShown = 10;   // characters of CITY/MULT the multiplier field shows

// Row order is the field number. The last column is the field to go to when the next one requested
// is not used: field 4 names 8 for going on past 5 to 7, and field 8 names 4 for going back.
const EntryField kEntryFields[kFieldCount] = {
    {"CALLSIGN", 2, 3, 2, 14, 12, true, 3},
    {" REPORT SENT", 4, 2, 4, 17, 10, false, 0},
    {" REPORT RCVD", 5, 2, 5, 17, 10, false, 1},
    {"NAME", 7, 3, 7, 10, 10, false, 8},
    {"CITY", 8, 3, 8, 10, 15, false, 0},
    {"STATE", 9, 3, 9, 11, 3, true, 0},
    {"COUNTRY", 10, 3, 10, 13, 20, false, 0},
    {"FREQUENCY", 12, 3, 12, 15, 9, false, 4},
    {"MODE", 13, 3, 13, 10, 4, true, 0},
    {"POWER LEVEL", 14, 3, 14, 17, 4, false, 14},
    {"", 16, 3, 16, 0, 12, false, 0},
    {"QSL STATUS", 17, 3, 17, 16, 1, false, 0},
    {"INFO", 18, 3, 18, 10, 36, false, 0},
    {" DATE", 12, 27, 12, 35, 8, false, 10},
    {" TIME ON", 13, 27, 13, 38, 8, false, 0},
    {" OFF at ", 14, 27, 14, 38, 8, false, 0},
};

constexpr int kZoneWidth = 20;
constexpr int kLeftZoneCol = 3;
constexpr int kRightZoneCol = 28;

}  // namespace

// The field must be 1 to 16; the table is indexed without a check.
const EntryField& EntryFieldOf(int field) { return kEntryFields[field - 1]; }

EntryMode CurrentEntryMode() {
  EntryMode mode;
  mode.contest = Program().contestMode;
  // Set only together with contest, so code that tests multiplier alone need not test contest as
  // well.
  mode.multiplier = mode.contest && Contest().multiplierInUse;
  mode.autoEntry = Program().autoEntry;
  return mode;
}

bool FieldUsed(int field, const EntryMode& mode) {
  // Tested before the contest rules, so manual entry keeps the date and time fields in a contest
  // too.
  if (field >= 14) return !mode.autoEntry;
  if (!mode.contest) return true;
  switch (field) {
    case 2:
      return mode.multiplier;
    case 5:
    case 6:
    case 7:
    case 11:
    case 12:
    case 13:
      return false;
    default:
      return true;
  }
}

// Moves the number until it rests on a used field. In a contest, a request for 5 after field 4
// finds 5 unused, takes the target 8 left by field 4, stops there and sets the target to 4 for the
// way back.
int ResolveField(int requested, int lastField, int& skipTarget, const EntryMode& mode) {
  int field = requested;
  // Every skip target leads to a used field or past the last one within a few steps; the
  // bound only guards against a table that would not.
  for (int step = 0; step < 4 * kFieldCount; ++step) {
    if (field < 1) {
      field = lastField;
      skipTarget = kFieldCount;
    } else if (field > lastField) {
      field = 1;
    } else if (!FieldUsed(field, mode)) {
      field = skipTarget;
    } else {
      // A 0 leaves the earlier target standing: going from 8 to 9 in a contest keeps 4.
      if (EntryFieldOf(field).skipTarget != 0) skipTarget = EntryFieldOf(field).skipTarget;
      return field;
    }
  }
  skipTarget = EntryFieldOf(1).skipTarget;
  return 1;
}

FieldZones LoggingZones(int lastField) {
  FieldZones zones;
  for (int field = 1; field <= lastField; ++field) {
    int row = EntryFieldOf(field).titleRow;
    int first = field >= 14 ? kRightZoneCol : kLeftZoneCol;
    zones.push_back({row, row, first, first + kZoneWidth});
  }
  zones.push_back({0, 0, 0, 0});
  return zones;
}

// Returns a reference into the live entry or the logging state, so assigning to it stores the
// value. In a contest with a multiplier, field 2 edits the city; in any contest, field 4 edits the
// report sent.
std::string& EntryFieldText(int field, const EntryMode& mode) {
  LogRecord& entry = Log().buffers[kEntryBuffer];
  LoggingState& state = Logging();
  switch (field) {
    case 1: return entry.callsign;
    case 2: return mode.multiplier ? entry.city : entry.reportSent;
    case 3: return entry.reportRcvd;
    case 4: return mode.contest ? entry.reportSent : entry.name;
    case 5: return entry.city;
    case 6: return entry.state;
    case 7: return entry.country;
    case 8: return entry.frequency;
    case 9: return entry.mode;
    case 10: return entry.power;
    case 11: return entry.custom;
    case 12: return entry.qslStatus;
    case 13: return entry.info;
    case 14: return state.dateText;
    case 15: return state.timeOnText;
    default: return state.timeOffText;
  }
}

int EntryFieldWidth(int field, const EntryMode& mode) {
  if (field == 2 && mode.multiplier) return kMultiplierShown;
  if (field == 4 && mode.contest) return EntryFieldOf(2).width;
  return EntryFieldOf(field).width;
}

void EntryFieldPlace(int field, const EntryMode& mode, int& row, int& col, std::string& title,
                     int& titleRow, int& titleCol) {
  const EntryField& layout = EntryFieldOf(field);
  title = layout.title;
  titleRow = layout.titleRow;
  titleCol = layout.titleCol;
  row = layout.entryRow;
  col = layout.entryCol;
  if (field == 2 && mode.multiplier) {
    title = " " + Contest().multiplierTitle;
    // The leading blank is not counted: a four-letter title puts the value at column 10, as the
    // table does for NAME.
    col = static_cast<int>(Contest().multiplierTitle.size()) + 6;
  } else if (field == 4 && mode.contest) {
    // Title and columns come from field 2, but the rows stay those of field 4.
    const EntryField& sent = EntryFieldOf(2);
    title = sent.title;
    titleCol = sent.titleCol;
    col = sent.entryCol;
  } else if (field == 11) {
    title = Log().customTitle;
    col = static_cast<int>(title.size()) + 6;
  }
}
