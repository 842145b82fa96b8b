// SPDX-License-Identifier: MIT
// The configuration setup screen.
#pragma once
#include "screen/FieldEditor.h"

// Edits the configuration until Esc and a successful save of LOG-WBL.CFG; then sets the
// derived values and, when the usual logbook name changed with QSOs loaded, asks for the
// logbook again.
void SetupScreen();

// The colour after the given one (0-15), skipping the partner colour and its light or dark
// form: PgDn steps the screen colour against the print colour, PgUp the other way round.
int NextColour(int colour, int partner);

// One zone per field, whole rows from column 10 to 77; row 12 selects field 7.
FieldZones SetupFieldZones();
