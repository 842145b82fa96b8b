// SPDX-License-Identifier: MIT
// The spot collector: cuts PacketCluster "DX DE " lines out of the received TNC text and
// keeps the ten most recent distinct spots.
#pragma once
#include <string>

// Feeds received text to the collector. Returns a line for each spot line that was not taken
// because its callsign is no callsign ("" when there is none), for the window to show.
std::string CollectSpots(const std::string& text);

// The frequency column of a spot (7 characters) for a frequency in kHz as the node wrote it:
// the kHz text, right-aligned, when it fits (14025.0, a blank and 3505.0), else MHz with as
// many decimals as fit (144.200, 1296.20, 10368.1). "" when the text is no frequency.
std::string SpotFrequencyColumn(const std::string& khz);
