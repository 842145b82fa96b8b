// SPDX-License-Identifier: MIT
// The ADI reader: data specifiers "<NAME:LENGTH[:TYPE]>data", <EOH> and <EOR>, read as a
// stream with the line and byte of each place counted on the way.
#include "adif/AdifReader.h"
#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

constexpr int kEnd = std::char_traits<char>::eof();
// Field names are short; a longer run of name characters is no tag.
constexpr size_t kMostNameLength = 64;
// Lengths of more than 9 digits are no honest lengths; they end up past the file's end.
constexpr size_t kMostLengthDigits = 9;
constexpr size_t kNoLength = static_cast<size_t>(-1);

bool IsNameChar(int c) { return c != kEnd && (std::isalnum(c) || c == '_'); }
bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

AdifStream::AdifStream(std::istream& in, std::vector<std::string> wanted)
    : in_(in.rdbuf()), wanted_(std::move(wanted)) {}

int AdifStream::Peek() { return in_ ? in_->sgetc() : kEnd; }

int AdifStream::Take() {
  const int c = in_ ? in_->sbumpc() : kEnd;
  if (c == kEnd) return c;
  ++at_;
  if (c == '\n') ++line_;
  return c;
}

// Reads the tag whose "<" was just taken; false when none is there (the byte that ends it
// is left unread, so a "<" there starts the next try).
bool AdifStream::ReadTag(Tag& tag) {
  while (IsNameChar(Peek())) {
    if (tag.name.size() == kMostNameLength) return false;
    tag.name += static_cast<char>(std::toupper(Take()));
  }
  if (tag.name.empty() || Peek() == kEnd) return false;
  if (Peek() == ':') {
    Take();
    size_t digits = 0;
    while (Peek() != kEnd && std::isdigit(Peek())) {
      const int d = Take() - '0';
      if (digits++ < kMostLengthDigits) tag.length = tag.length * 10 + static_cast<size_t>(d);
    }
    if (digits == 0) return false;
    if (digits > kMostLengthDigits) tag.length = kNoLength;
    tag.hasLength = true;
    if (Peek() == ':') {
      Take();
      while (Peek() != kEnd && std::isalpha(Peek())) Take();
    }
  }
  if (Peek() != '>') return false;
  Take();
  return true;
}

// Skips to the next "<" and takes it; false at the end of the text.
bool AdifStream::FindTag() {
  for (int c = Peek(); c != kEnd; c = Peek()) {
    Take();
    if (c == '<') return true;
  }
  return false;
}

// Free text and header fields up to <EOH>. A "<" that starts no tag is free text.
bool AdifStream::SkipHeader() {
  bool onlyBlanks = true;
  for (int c = Peek(); c != kEnd; c = Peek()) {
    Take();
    if (c != '<') {
      onlyBlanks = onlyBlanks && IsBlank(c);
      continue;
    }
    onlyBlanks = false;
    const size_t tagAt = at_ - 1;
    const long tagLine = line_;
    Tag tag;
    if (!ReadTag(tag)) continue;
    if (!tag.hasLength) {
      if (tag.name == "EOH") return true;
      continue;
    }
    for (size_t n = 0; n < tag.length; ++n)
      if (Take() == kEnd) return Fail(tagLine, tagAt, "the length of " + tag.name + " runs past the end of the file");
  }
  if (onlyBlanks) {
    error_ = "the file is empty";
    return false;
  }
  return Fail(1, 0, "no <EOH> after the header: this is no ADIF file");
}

bool AdifStream::Wanted(const std::string& name, const AdifRecord& record) const {
  if (wanted_.empty()) return true;
  return std::find(wanted_.begin(), wanted_.end(), name) != wanted_.end() && !record.Has(name);
}

// The data of a field: kept up to kKeptFieldBytes when wanted, the rest read past.
bool AdifStream::ReadData(const Tag& tag, AdifRecord& record) {
  const bool keep = tag.length <= kMostFieldBytes && Wanted(tag.name, record);
  std::string data;
  if (keep) data.reserve(std::min(tag.length, kKeptFieldBytes));
  for (size_t n = 0; n < tag.length; ++n) {
    const int c = Take();
    if (c == kEnd) return false;
    if (keep && data.size() < kKeptFieldBytes) data += static_cast<char>(c);
  }
  if (tag.length > kMostFieldBytes && record.fault.empty())
    record.fault = tag.name + " is longer than " + std::to_string(kMostFieldBytes) + " bytes";
  if (keep) record.fields.emplace_back(tag.name, std::move(data));
  return true;
}

bool AdifStream::Next(AdifRecord& record) {
  record = AdifRecord();
  if (ended_ || !error_.empty()) return false;
  if (!started_) {
    started_ = true;
    const int first = Peek();
    if (first == kEnd) {
      error_ = "the file is empty";
      return false;
    }
    if (first != '<' && !SkipHeader()) return false;
  }
  bool inRecord = false;
  while (FindTag()) {
    const size_t tagAt = at_ - 1;
    const long tagLine = line_;
    Tag tag;
    if (!ReadTag(tag)) return Fail(tagLine, tagAt, "a damaged field tag");
    if (!inRecord) {
      record = AdifRecord();
      record.line = tagLine;
      record.byte = static_cast<long>(tagAt);
      inRecord = true;
    }
    if (!tag.hasLength) {
      if (tag.name == "EOR") {
        sawRecord_ = true;
        return true;
      }
      if (tag.name == "EOH" && !sawRecord_) {
        inRecord = false;     // what came before was the header
        continue;
      }
      return Fail(tagLine, tagAt, "the tag <" + tag.name + "> has no length");
    }
    if (!ReadData(tag, record))
      return Fail(tagLine, tagAt, "the length of " + tag.name + " runs past the end of the file");
  }
  ended_ = true;
  if (inRecord) return Fail(record.line, static_cast<size_t>(record.byte), "the record has no <EOR> (the file is cut short)");
  return false;
}

bool AdifStream::Fail(long line, size_t at, const std::string& why) {
  error_ = "line " + std::to_string(line) + " (byte " + std::to_string(at + 1) + "): " + why;
  return false;
}

const std::string& AdifRecord::Get(const std::string& name) const {
  static const std::string kNone;
  for (const auto& field : fields)
    if (field.first == name) return field.second;
  return kNone;
}

bool AdifRecord::Has(const std::string& name) const {
  for (const auto& field : fields)
    if (field.first == name) return true;
  return false;
}

AdifFile ReadAdif(const std::string& bytes) {
  std::istringstream in(bytes);
  AdifStream stream(in);
  AdifFile file;
  AdifRecord record;
  while (stream.Next(record)) file.records.push_back(std::move(record));
  file.error = stream.Error();
  file.ok = file.error.empty();
  if (!file.ok) file.records.clear();
  return file;
}
