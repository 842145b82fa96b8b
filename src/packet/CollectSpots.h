// SPDX-License-Identifier: MIT
// The spot collector: cuts PacketCluster "DX DE " lines out of the received TNC text and
// keeps the ten most recent distinct spots.
#pragma once
#include <string>

void CollectSpots(const std::string& text);
