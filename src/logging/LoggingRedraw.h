// SPDX-License-Identifier: MIT
// Drawing the logging screen over its frame: the entry fields, the start time, the last
// station box, the serial number; and clearing the entry for a new QSO.
#pragma once
#include <string>
#include "logging/EntryFields.h"

// Blanks the entry for a new QSO (contest defaults in contest mode); frequency, mode, power,
// the date and the record's times stay.
void ClearEntry();

// The whole screen: frame, last station, a waiting spot, message area or note, the
// "QSO'd before!" box, the fields and the start time.
void RedrawLoggingScreen();

// Titles and values of every field the mode shows.
void ShowEntryFields(const EntryMode& mode);
void ShowEntryField(int field, const EntryMode& mode);

// "Start QSO: " and the time on, when the start is set.
void ShowStartTime();

void DrawLastStation();

// The serial number text: at least three digits with leading zeros.
std::string SerialText(int serial);
bool SerialNumbersInUse();
