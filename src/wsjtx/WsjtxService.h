// SPDX-License-Identifier: MIT
// The WSJT-X link's work on the program's thread: saving the QSOs that arrived, in arrival
// order, and giving the logging screen the dial frequency and mode of the latest Status.
#pragma once
#include <string>

// Run at idle save points (the logging screen's field editor, the main menu); a QSO that
// cannot be saved now stays first in line and is tried again a few seconds later.
void ServiceWsjtx();

// At the end of the program: the QSOs still waiting are appended as ADIF to the file named
// (they were never saved); returns how many, 0 when none waited or they could not be written.
int KeepWaitingWsjtxQsos(const std::string& fileName);
