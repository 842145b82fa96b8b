// SPDX-License-Identifier: MIT
// The QSL STATUS display and chooser shared by the edit and logging screens.
#pragma once
#include <string>

// Shows the one-character status at (row, col) with its label ("Sent", "Received",
// "Exchanged" or "Codes: S/R/X"); any other value is shown (and made) blank.
void ShowQslStatus(const std::string& status, int row, int col);
// Edits the status at (row, col) with the field editor (upper case), then shows it.
// Leaves Editor().FieldNo as the field editor set it, except that a non-empty invalid value
// puts it back on the field being edited. Returns false in that case.
bool ChooseQslStatus(std::string& status, int row, int col);
