// SPDX-License-Identifier: MIT
// The contest setup: CONTEST.ID read, its ten values edited on the contest setup screen, the
// file written again on Esc.
#pragma once
#include "screen/FieldEditor.h"

// Reads CONTEST.ID, runs the contest setup screen until Esc and writes CONTEST.ID.
void ContestSetup();

// Reads CONTEST.ID into the contest settings without showing the screen.
void ReadContestSetup();

// The screen's zone table: one zone per field, its row and columns 10 to 77.
FieldZones ContestFieldZones();
