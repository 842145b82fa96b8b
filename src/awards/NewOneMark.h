// SPDX-License-Identifier: MIT
// Whether a call would be a new one: its entity against the standings of the loaded log.
#pragma once
#include <string>
#include "awards/Standings.h"

enum class NewOne { Unknown, New, NewBand, NewMode, Worked, Confirmed };

// Never worked; not on this band; not in this mode group; worked and confirmed; worked only.
// A band of -1 or a group of None is not asked about.
NewOne NewOneOf(const Standings& standings, int entity, int band, ModeGroup group);
// "NEW", "NEW BAND", "NEW MODE", "WORKED", "CONFIRMED"; "" for Unknown.
std::string NewOneText(NewOne mark);

// The standings of the loaded logbook (its QSOs without the deleted ones), added up again
// only after the log changed.
const Standings& LoggedStandings();

// The mark of a call on the loaded logbook, as the hook gives it.
std::string LoggedNewOneMark(const std::string& call, const std::string& frequency,
                             const std::string& mode);

// Registers the mark and the standings screen with the screens that show them.
void RegisterAwardHooks();
