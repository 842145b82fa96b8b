// SPDX-License-Identifier: MIT
// F1 on the logging screen: saving the entry as a new QSO, or rewriting the earlier QSO
// being edited.
#pragma once

// Saves the entry; on success the screen starts afresh on CALLSIGN. A callsign of fewer
// than 3 characters is refused with a tone and nothing is written. The QSO is on disk
// before the entry is cleared.
void SaveQso();

struct LogRecord;
// What follows a new QSO in the logbook: the last-station box, the time of the last QSO, the
// QSO counter and the rate. The entry being typed is not touched.
void NoteLoggedQso(const LogRecord& rec);
