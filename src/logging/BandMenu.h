// SPDX-License-Identifier: MIT
// The band check of a saved QSO: classify its frequency and mode, and ask for the band when
// the frequency lies in no known band.
#pragma once
#include <string>

// Classifies record buffer k's FREQUENCY and MODE (MODE is stored without trailing blanks);
// a frequency outside every band opens "Choose the BAND for this QSO:" and FREQUENCY
// becomes the chosen band's frequency. Returns true when the frequency was in a known band.
bool BandCheck(int buffer, char& band, std::string& modeClass);

// The band menu alone; the row chosen last time is where the bar starts.
void ChooseBand(int buffer);
