// SPDX-License-Identifier: MIT
// Alt in contest mode: the logged callsigns that contain what has been typed so far.
#pragma once

// The "Possibles:" list for the entry's callsign, then a key.
void PartialCallCheck();
