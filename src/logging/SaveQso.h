// SPDX-License-Identifier: MIT
// F1 on the logging screen: saving the entry as a new QSO, or rewriting the earlier QSO
// being edited.
#pragma once

// Saves the entry; on success the screen starts afresh on CALLSIGN. A callsign of fewer
// than 3 characters is refused with a tone and nothing is written. The QSO is on disk
// before the entry is cleared.
void SaveQso();
