// SPDX-License-Identifier: MIT
// How long each text setting may be and how far the UTC offset may go: what the setup screen
// and the screens that show the settings can hold, and what the clock can sensibly add.
#pragma once
#include <string>
#include "setup/Config.h"

// The longest value of a text setting: the callsign as long as a log record's CALLSIGN,
// the others as long as their place on the setup screen (up to the next text on the row,
// or the box's edge).
int LongestValue(std::string Config::*setting);

// The largest number of hours the PC clock may be off from UTC, either way.
constexpr int kMaxUtcHours = 24;

// Cuts every text setting to its longest value and puts an hours offset beyond the limit
// at the limit; applied to what a configuration file brings and what the setup screen took.
void LimitSettings(Config& config);
