// SPDX-License-Identifier: MIT
// The DX information panel of the logging screen: prefix, country, zones and beam heading for
// the QSO being entered, with the country stored into the entry.
#pragma once
#include <string>
#include "dxdata/PrefixIndex.h"

// For the QSO in Log().buffers[kEntryBuffer]; leaves the panel on the screen.
void DxInfo();

// The panel's country line: name + " (" + tag + ")", after "Country = " when it is short.
std::string CountryLine(const PrefixLine& line);
