// SPDX-License-Identifier: MIT
// The disk-file output of the search: a logbook file of the matches with their notepads.
#pragma once
#include <cstdint>
#include <string>

constexpr int kSearchFileChannel = 2;   // the new logbook file
constexpr int kSearchNoteChannel = 11;  // its notepad file

struct SearchFile {
  std::string name;           // without extension
  int records = 0;            // records already in the file (appending)
  int32_t nextNotepad = 0;    // the last notepad number used in the new notepad file
};

// Asks for the file name, handles an existing file (overwrite, append, exit) and opens the
// two files; false when the user chose nothing or the name is the loaded logbook's.
bool OpenSearchFile(SearchFile& file);

// Writes the working record as record `record` of the new file, with a copy of its notepad
// entry from the notepad file of the logbook it came from.
void WriteSearchMatch(SearchFile& file, int record);

void CloseSearchFile();
