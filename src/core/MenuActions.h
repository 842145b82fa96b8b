// SPDX-License-Identifier: MIT
// The main menu's own small actions: edit by callsign, the contest-mode switch and EXIT.
#pragma once

// Asks for a callsign pattern and opens the edit screen for it.
void EditByCallsign();

// Turns contest mode on or off; switching it on loads a logbook for the contest.
void ToggleContestMode();

// Asks whether to leave; true when the program is to end (the screen is then cleared).
bool ConfirmExit();
