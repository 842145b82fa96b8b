// SPDX-License-Identifier: MIT
// Running another program or an interactive shell and coming back to the calling screen.
#pragma once
#include <string>

// Runs the command (empty: an interactive shell) and returns when it ends; the caller
// repaints its screen afterwards. The placeholders %C, %F and %T are filled from the QSO
// being entered.
void RunProgram(const std::string& command);

// 0 when expanded memory would be used for the next run, -1 otherwise (always -1 here).
int EmsSwapPossible();
