// SPDX-License-Identifier: MIT
// The 50-byte memory record: its field table and packing.
#include "radio/MemoryRecord.h"

namespace {

// Converts a memory slot between its 50 raw bytes and a MemoryRecord. The spans below adjoin
// without gaps and add up to 50 (11 + 1 + 1 + 25 + 1 + 11), and both directions use them, so
// changing one changes the file format.
struct FieldSpan { size_t offset; size_t width; };
constexpr FieldSpan kFrequency{0, 11};
constexpr FieldSpan kVfo{11, 1};
constexpr FieldSpan kMode{12, 1};
constexpr FieldSpan kComment{13, 25};
constexpr FieldSpan kSplit{38, 1};
constexpr FieldSpan kOther{39, 11};

std::string Take(const std::string& bytes, FieldSpan f) { return bytes.substr(f.offset, f.width); }

// Cutting or blank-padding to the exact width keeps the later fields at their offsets.
void Put(std::string& bytes, FieldSpan f, const std::string& value) {
  std::string v = value.substr(0, std::min(value.size(), f.width));
  v.resize(f.width, ' ');
  bytes.replace(f.offset, f.width, v);
}

}  // namespace

MemoryRecord DecodeMemory(const std::string& bytes) {
  std::string b = bytes.substr(0, std::min<size_t>(bytes.size(), kMemoryRecordLength));
  // Padding first keeps each substr offset within the string.
  b.resize(kMemoryRecordLength, '\0');
  return {Take(b, kFrequency), Take(b, kVfo), Take(b, kMode), Take(b, kComment), Take(b, kSplit),
          Take(b, kOther)};
}

std::string EncodeMemory(const MemoryRecord& rec) {
  std::string b(kMemoryRecordLength, '\0');
  Put(b, kFrequency, rec.frequency);
  Put(b, kVfo, rec.vfo);
  Put(b, kMode, rec.mode);
  Put(b, kComment, rec.comment);
  Put(b, kSplit, rec.split);
  Put(b, kOther, rec.other);
  return b;
}

// "00014025000" is not empty because of its 1; a NUL slot stops at its first byte and counts as
// empty.
bool MemoryEmpty(const MemoryRecord& rec) {
  for (char c : rec.frequency) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') break;   // the number ends at the first other character
    if (c != '0') return false;
  }
  return true;
}
