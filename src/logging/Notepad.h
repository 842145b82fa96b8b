// SPDX-License-Identifier: MIT
// The notepad: 480-byte notes (six lines of 80) in the .NOT file on the notepad channel.
#pragma once
#include <cstdint>
#include <string>

constexpr int kNoteLength = 480;

// The program-wide notepad text buffer (480 characters).
std::string& NotepadText();

// Writes the 480-character note as record `number` of the .NOT (opened when it is not yet),
// synced to disk.
void PutNote(int32_t number, const std::string& text);

// Reads note `number` into the notepad buffer; blank for 0 or less, a missing file, a
// number past the end of the file or a short last record.
void ReadNote(int32_t number);

// The notepad window with its first text row at `row` (2 on the edit screen, 20 on the
// logging screen). Edit mode edits the note and stores it when not blank; a new note takes
// the highest notepad number in use + 1, returned in `notepadNumber`. Show mode only shows.
void NotepadWindow(bool edit, int32_t& notepadNumber, int row = 20);
