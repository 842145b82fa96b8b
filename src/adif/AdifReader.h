// SPDX-License-Identifier: MIT
// Reading ADI text into records of named fields, with the place of any fault. The text is
// read as a stream, one record at a time, so no input grows the program beyond a few fields.
#pragma once
#include <cstddef>
#include <istream>
#include <string>
#include <utility>
#include <vector>

// A field's data longer than this refuses its record; what is kept of a shorter one is at
// most kKeptFieldBytes (more than any record field or six note lines can take).
constexpr size_t kMostFieldBytes = 1 << 20;
constexpr size_t kKeptFieldBytes = 4096;

struct AdifRecord {
  std::vector<std::pair<std::string, std::string>> fields;   // upper-case names, raw bytes
  long line = 0;                                             // where the record starts
  long byte = 0;                                             // byte offset, from 0
  std::string fault;   // why the record cannot be taken (a field over the limit), or ""

  // The data of a field, "" when the record has none.
  const std::string& Get(const std::string& name) const;
  bool Has(const std::string& name) const;
};

// Reads records one after the other. A header is free text up to <EOH>; a file starting
// with "<" may have none. Names are case-insensitive, type indicators are skipped, text
// between fields is ignored. A truncated record, a length past the end of the file, a
// damaged tag or text that is no ADI at all stops the reading with an error.
class AdifStream {
 public:
  // With `wanted` names only those fields are kept (the first of each name); with none,
  // every field.
  explicit AdifStream(std::istream& in, std::vector<std::string> wanted = {});

  // The next record; false at the end of the text or on an error (then Error() is set).
  bool Next(AdifRecord& record);
  const std::string& Error() const { return error_; }

 private:
  struct Tag {
    std::string name;
    bool hasLength = false;
    size_t length = 0;
  };
  int Peek();
  int Take();
  bool ReadTag(Tag& tag);
  bool FindTag();
  bool SkipHeader();
  bool ReadData(const Tag& tag, AdifRecord& record);
  bool Wanted(const std::string& name, const AdifRecord& record) const;
  bool Fail(long line, size_t at, const std::string& why);

  std::streambuf* in_;
  std::vector<std::string> wanted_;
  size_t at_ = 0;      // bytes read
  long line_ = 1;      // the line of the next byte
  bool started_ = false;
  bool ended_ = false;
  bool sawRecord_ = false;
  std::string error_;
};

struct AdifFile {
  bool ok = false;
  std::string error;          // why the file cannot be read, with its line and byte
  std::vector<AdifRecord> records;
};

// Reads the whole text, every field kept.
AdifFile ReadAdif(const std::string& bytes);
