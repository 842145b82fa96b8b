// SPDX-License-Identifier: MIT
// The title screen shown at start-up when no logbook was named.
#pragma once

// Draws the title with its short opening animation (a key finishes it at once), sounds the
// start tone and waits for a key.
void TitleScreen();
