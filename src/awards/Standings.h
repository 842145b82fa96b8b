// SPDX-License-Identifier: MIT
// Award standings of a log: DXCC entities (by number), the 50 US states (WAS) and the 40 CQ
// zones (WAZ), worked and confirmed, overall, per band and per mode group.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include "dxdata/DxccTable.h"
#include "logstore/LogRecord.h"

enum class ModeGroup { None = -1, Cw = 0, Phone = 1, Digital = 2 };
constexpr int kModeGroups = 3;
constexpr int kBands = 14;   // band letters A (160 m) to N (900 MHz)

// The mode group of a mode text: CW, phone (SSB, AM, FM ...), digital (everything else);
// None for a blank mode.
ModeGroup ModeGroupOf(const std::string& mode);
// The band index (0 = band letter A) of a frequency text, -1 outside every band.
int BandIndexOf(const std::string& frequency);
// Confirmed: the QSL status says received (R, or X: sent and received).
bool IsConfirmedStatus(const std::string& qslStatus);

// Where one award key (an entity, a state, a zone) stands: bit b of a band mask is band
// index b, bit m of a mode mask is mode group m.
struct AwardMark {
  uint32_t workedBands = 0;
  uint32_t confirmedBands = 0;
  uint8_t workedModes = 0;
  uint8_t confirmedModes = 0;
  bool confirmed = false;
};

struct AwardTally {
  std::map<int, AwardMark> marks;   // by entity number, state number or zone
  int Worked() const;
  int Confirmed() const;
  int WorkedOnBand(int band) const;
  int ConfirmedOnBand(int band) const;
  int WorkedInMode(ModeGroup group) const;
  int ConfirmedInMode(ModeGroup group) const;
};

struct Standings {
  AwardTally dxcc;          // entities of the DXCC list
  AwardTally deleted;       // deleted entities, counted apart
  AwardTally was;           // states, by their place in the list of 50
  AwardTally waz;           // CQ zones 1 to 40
  int qsos = 0;
  int withoutEntity = 0;    // calls no entity is known for
  uint32_t bandsLogged = 0; // every band a QSO was logged on
};

// The 50 states in their list order (the key of a WAS mark is the place in it, from 1).
const std::vector<std::string>& WasStates();

// Counts one QSO into the standings.
void AddToStandings(const LogRecord& qso, const DxccTableState& table, Standings& standings);
// The standings of a logbook file's bytes (166-byte records; blank callsigns are free slots).
Standings StandingsOfBytes(const std::string& logBytes, const DxccTableState& table);

// The report: lines of at most 78 characters, the same for the print and the screen.
std::vector<std::string> StandingsReport(const Standings& standings, const DxccTableState& table);
