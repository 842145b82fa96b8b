// SPDX-License-Identifier: MIT
// The state lookup: STATES.LIB refines the DX panel's heading for a station in a state.
#pragma once
#include <string>
#include <vector>

struct StateEntry {
  std::string code;
  float latitude = 0;
  float longitude = 0;
  std::string comment;
  bool valid = false;   // both coordinates are numbers; an entry without them never matches
};

// For the QSO in Log().buffers[kEntryBuffer]; a missing STATES.LIB throws ProgramError(53).
void StateInfo();

// The same with the given STATES.LIB.
void StateInfoFrom(const std::string& path);

// STATES.LIB in the home directory, else the shipped one; the home directory's name when
// neither exists.
std::string StatesFilePath();

// The entries of a STATES.LIB text: values read in sequence, four to an entry.
std::vector<StateEntry> ParseStates(const std::string& bytes);

// The first usable entry whose code occurs inside the 3-character state text, or -1.
int FindState(const std::vector<StateEntry>& entries, const std::string& state);
