// SPDX-License-Identifier: MIT
// The program-wide error trap: what happens to the program's state when an unexpected error
// reaches the main menu.
#pragma once
#include <string>

// Puts the logging screen back on field 1, keeps its unfinished entry when it was active,
// marks the radio lost for error 45 and leaves the error's message for the main menu.
void TrapError(int number);

// The main menu's message for an error number.
std::string TrapMessage(int number);
