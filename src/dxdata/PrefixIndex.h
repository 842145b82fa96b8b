// SPDX-License-Identifier: MIT
// The prefix file PREFIX.LIB: its 80-byte line layout, the in-memory index of line keys, and
// the pure rules of the lookup (portable designators, first-match walk).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int kPrefixLineLength = 80;
constexpr int kPrefixKeyLength = 5;

struct PrefixField {
  int offset;
  int width;
};

constexpr PrefixField kPrefixKey{0, 5};
constexpr PrefixField kPrefixDxcc{5, 8};
constexpr PrefixField kPrefixCountry{13, 24};
constexpr PrefixField kPrefixItuZone{37, 14};
constexpr PrefixField kPrefixCqZone{51, 14};
constexpr PrefixField kPrefixTag{65, 3};
constexpr PrefixField kPrefixLatitude{68, 5};
constexpr PrefixField kPrefixLongitude{73, 5};

// One line of PREFIX.LIB, every field exactly its width (blank-padded).
struct PrefixLine {
  std::string key;
  std::string dxcc;        // a leading "*" asks the user to confirm the entry
  std::string country;
  std::string ituZone;
  std::string cqZone;
  std::string tag;
  std::string latitude;    // decimal degrees, north positive
  std::string longitude;   // decimal degrees, east positive
};

struct PrefixIndexState {
  std::vector<std::string> keys;      // keys[n-1]: first 5 characters of line n, blank-padded
  std::vector<int64_t> offsets;       // where line n starts in the file
  std::string filePath;               // the file the index was built from ("" when none)
};

PrefixIndexState& PrefixIndex();

// Builds the index from PREFIX.LIB (current directory, then the installed data directory);
// when there is none, leaves the pending message "PREFIX.LIB NOT FOUND" and an empty index.
void LoadPrefixIndex();

// Builds the index from the given file ("" or a file that cannot be read: not found; a file
// in which no line can be read counts as not found as well).
void LoadPrefixIndexFrom(const std::string& path);

// PREFIX.LIB in the current directory (as an absolute path), else the shipped one, else "".
std::string FindPrefixFile();

// The index of a file's bytes: one entry per text line that holds every field (78 bytes or
// more before its line end); shorter lines, such as a cut-off last line, are left out.
void BuildPrefixIndex(const std::string& bytes, PrefixIndexState& index);

// The text looked up for a call: the call, or the part of a portable call that names the
// country (W1XYZ/VE3 -> VE3, VE3/W1XYZ -> VE3, W1XYZ/P -> W1XYZ).
std::string PrefixSearchText(const std::string& call);

// The first line number after `after` (lines from 1) whose key begins the search text, or 0.
int NextPrefixMatch(const std::vector<std::string>& keys, const std::string& searchText,
                    int after);

// Splits an 80-byte record (shorter ones are blank-padded) into its fields.
PrefixLine DecodePrefixLine(const std::string& record);

// Reads the indexed file, once for a whole lookup; false when it cannot be read.
bool ReadPrefixFile(std::string& bytes);
// Line n of the indexed file from its bytes; false when that line is no longer the one
// indexed (the file changed since start-up).
bool PrefixLineAt(const std::string& bytes, int n, PrefixLine& line);
