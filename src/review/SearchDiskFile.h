// SPDX-License-Identifier: MIT
// The disk-file output of the search: a logbook file of the matches with their notepads.
#pragma once
#include <cstdint>
#include <string>

constexpr int kSearchFileChannel = 2;   // the new logbook file
constexpr int kSearchNoteChannel = 11;  // its notepad file

struct SearchFile {
  std::string name;           // without extension, blanks removed from the file name
  int records = 0;            // records already in the file (appending)
  int32_t nextNotepad = 0;    // the last notepad number used in the new notepad file
};

// Asks for the file name, handles an existing file (overwrite, append, exit) and opens the
// two files; false when the user chose nothing, the file is the loaded logbook (by any
// name or link), another program holds it, or it may only be read. The file is locked from
// here until CloseSearchFile, and the matches are written into temporary copies that
// CloseSearchFile syncs and puts in place.
bool OpenSearchFile(SearchFile& file);

// Writes the working record as record `record` of the new file, with a copy of its notepad
// entry from the notepad file of the logbook it came from.
void WriteSearchMatch(SearchFile& file, int record);

// Puts the written files in place (the notepad file first, so the new records never point
// at notes that are not there yet) and releases the lock; nothing when no file is open.
void CloseSearchFile();

// Held over a search: when an error ends it before CloseSearchFile, the temporary files go
// and the lock is released, so the file stays as it was.
struct SearchFileKept {
  SearchFileKept() = default;
  SearchFileKept(const SearchFileKept&) = delete;
  SearchFileKept& operator=(const SearchFileKept&) = delete;
  ~SearchFileKept();
};
