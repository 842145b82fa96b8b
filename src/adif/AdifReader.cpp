// SPDX-License-Identifier: MIT
// The ADI reader: data specifiers "<NAME:LENGTH[:TYPE]>data", <EOH> and <EOR>.
#include "adif/AdifReader.h"
#include <cctype>

namespace {

struct Tag {
  std::string name;    // upper case
  bool hasLength = false;
  size_t length = 0;
  size_t end = 0;      // the offset after ">"
};

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Reads the tag that starts with "<" at `at`; false when none is there.
bool ReadTag(const std::string& text, size_t at, Tag& tag) {
  size_t i = at + 1;
  while (i < text.size() && IsNameChar(text[i])) {
    tag.name += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    ++i;
  }
  if (tag.name.empty() || i >= text.size()) return false;
  if (text[i] == ':') {
    const size_t digits = ++i;
    // Lengths of more than 9 digits are no honest lengths; they end up past the file's end.
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      if (i - digits < 10) tag.length = tag.length * 10 + static_cast<size_t>(text[i] - '0');
      ++i;
    }
    if (i == digits) return false;
    if (i - digits >= 10) tag.length = text.size() + 1;
    tag.hasLength = true;
    if (i < text.size() && text[i] == ':') {
      ++i;
      while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
    }
  }
  if (i >= text.size() || text[i] != '>') return false;
  tag.end = i + 1;
  return true;
}

class Reader {
 public:
  explicit Reader(const std::string& text) : text_(text) {}

  AdifFile Read() {
    AdifFile file;
    if (text_.find_first_not_of(" \t\r\n") == std::string::npos) {
      file.error = "the file is empty";
      return file;
    }
    size_t at = 0;
    const bool header = text_[0] != '<';
    if (header && !SkipHeader(at, file)) return file;
    AdifRecord record;
    bool inRecord = false;
    bool sawTag = header;
    while ((at = text_.find('<', at)) != std::string::npos) {
      Tag tag;
      if (!ReadTag(text_, at, tag)) return Fail(file, at, "a damaged field tag");
      sawTag = true;
      if (!inRecord) {
        record = AdifRecord();
        record.line = LineOf(at);
        record.byte = static_cast<long>(at);
        inRecord = true;
      }
      if (!tag.hasLength) {
        if (tag.name == "EOR") {
          file.records.push_back(std::move(record));
          inRecord = false;
        } else if (tag.name == "EOH" && file.records.empty()) {
          inRecord = false;     // what came before was the header
        } else {
          return Fail(file, at, "the tag <" + tag.name + "> has no length");
        }
        at = tag.end;
        continue;
      }
      if (tag.length > text_.size() - tag.end)
        return Fail(file, at, "the length of " + tag.name + " runs past the end of the file");
      record.fields.emplace_back(tag.name, text_.substr(tag.end, tag.length));
      at = tag.end + tag.length;
    }
    if (!sawTag) return Fail(file, 0, "no ADIF fields found");
    if (inRecord) return Fail(file, static_cast<size_t>(record.byte), "the record has no <EOR> (the file is cut short)");
    file.ok = true;
    return file;
  }

 private:
  // Free text and header fields up to <EOH>. A "<" that starts no tag is free text.
  bool SkipHeader(size_t& at, AdifFile& file) {
    while ((at = text_.find('<', at)) != std::string::npos) {
      Tag tag;
      if (!ReadTag(text_, at, tag)) {
        ++at;
        continue;
      }
      if (tag.hasLength) {
        if (tag.length > text_.size() - tag.end) {
          Fail(file, at, "the length of " + tag.name + " runs past the end of the file");
          return false;
        }
        at = tag.end + tag.length;
      } else {
        at = tag.end;
        if (tag.name == "EOH") return true;
      }
    }
    Fail(file, 0, "no <EOH> after the header: this is no ADIF file");
    return false;
  }

  long LineOf(size_t at) {
    // Lines are counted forward from the last place asked for, so reading stays linear.
    for (; lineAt_ < at && lineAt_ < text_.size(); ++lineAt_)
      if (text_[lineAt_] == '\n') ++line_;
    return line_;
  }

  AdifFile& Fail(AdifFile& file, size_t at, const std::string& why) {
    if (at < lineAt_) {
      lineAt_ = 0;
      line_ = 1;
    }
    file.ok = false;
    file.records.clear();
    file.error = "line " + std::to_string(LineOf(at)) + " (byte " + std::to_string(at + 1) + "): " + why;
    return file;
  }

  const std::string& text_;
  size_t lineAt_ = 0;
  long line_ = 1;
};

}  // namespace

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

AdifFile ReadAdif(const std::string& bytes) { return Reader(bytes).Read(); }
