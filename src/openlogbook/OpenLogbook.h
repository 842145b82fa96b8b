// SPDX-License-Identifier: MIT
// Choosing, creating and loading a logbook: the prompt loop and the free-room figure.
#pragma once

// Prompts for a logbook (or, with nameGiven, loads Program().logbookName at once), loads it
// and returns the QSO count. Esc with a logbook loaded keeps the loaded one.
int OpenOrLoad(bool nameGiven);

// How many more QSOs fit: the room left under the signed 16-bit count (32,767 - count).
int FreeQsoRoom();
