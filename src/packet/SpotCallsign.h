// SPDX-License-Identifier: MIT
// What a callsign from a cluster spot may be made of, before it reaches the radio, the log or
// a second program's command line.
#pragma once
#include <string>

// True when the text is a callsign: one or more upper-case letters, digits and "/", nothing
// else (no blank, no control byte, no shell character).
bool IsCallsign(const std::string& call);
