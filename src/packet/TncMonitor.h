// SPDX-License-Identifier: MIT
// The TNC monitor: the TNC's text live in the logging screen's message area, scanned for
// PacketCluster spots.
#pragma once
#include "packet/TncLink.h"

// Called by the clock refresh once a second while the logging screen is shown and a TNC is
// configured.
void TncMonitor();
