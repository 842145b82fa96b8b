// SPDX-License-Identifier: MIT
// Reading ADI text into records of named fields, with the place of any fault.
#pragma once
#include <string>
#include <utility>
#include <vector>

struct AdifRecord {
  std::vector<std::pair<std::string, std::string>> fields;   // upper-case names, raw bytes
  long line = 0;                                             // where the record starts
  long byte = 0;                                             // byte offset, from 0

  // The data of a field, "" when the record has none.
  const std::string& Get(const std::string& name) const;
  bool Has(const std::string& name) const;
};

struct AdifFile {
  bool ok = false;
  std::string error;          // why the file cannot be read, with its line and byte
  std::vector<AdifRecord> records;
};

// Reads the whole text. A header is free text up to <EOH>; a file starting with "<" may
// have none. Names are case-insensitive, type indicators are skipped, text between fields
// is ignored. A truncated record, a length past the end of the file, a damaged tag or text
// that is no ADI at all refuses the whole file.
AdifFile ReadAdif(const std::string& bytes);
