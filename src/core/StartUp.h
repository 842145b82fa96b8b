// SPDX-License-Identifier: MIT
// Start-up of LOG-WBL and the program's run from the command tail to the end.
#pragma once
#include <string>

// Sets up the program-wide state, reads the configuration and the prefix table, applies the
// command tail, shows the title screen when nothing was named, loads the first logbook and
// arms the error trap. False when the display cannot be used.
bool StartUp(const std::string& tail);

// The whole run on a started platform: start-up, then the main menu until EXIT. Errors before
// the trap is armed end the program with a message on a restored terminal. Returns the exit
// status.
int RunLogWbl(const std::string& tail);

// The one-line message the program ends with when an error comes before the trap is armed.
std::string FatalMessage(int number, const std::string& detail);
