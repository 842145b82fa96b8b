// SPDX-License-Identifier: MIT
// The QSO list of the logging screen (F3).
#pragma once

// Keeps the unfinished entry in buffer 0 with the count and entry mode beside it, then lets
// the user choose an entry; returns its number, 0 on Esc.
int ChooseQsoToEdit();
