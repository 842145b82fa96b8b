// SPDX-License-Identifier: MIT
// F3 on the logging screen: choosing an earlier QSO from the QSO list and editing it in
// place, with the unfinished entry kept in record buffer 0 until edit mode ends.
#pragma once

// Opens the QSO list and, when an entry is chosen, switches the screen to editing it.
void EditEarlierQso();

// Restores the unfinished entry, its texts and the entry mode.
void LeaveEditMode();
