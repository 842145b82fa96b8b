// SPDX-License-Identifier: MIT
// Packing and unpacking the 166-byte QSO record: blank-padded text, little-endian numbers.
#include "logstore/LogRecord.h"

#include <bit>
#include <cstring>

namespace {

// The text fields of a record in layout order, with the member that holds each.
struct TextField {
  FieldLayout layout;
  std::string LogRecord::*member;
};

// Encoding, decoding and the field accessors all walk this table, so a text field without a row
// would stay blank in the file. The date-times and the notepad number have no row because they are
// stored as binary numbers.
const TextField kTextFields[] = {
    {kCallsign, &LogRecord::callsign},     {kName, &LogRecord::name},
    {kCity, &LogRecord::city},             {kState, &LogRecord::state},
    {kCountry, &LogRecord::country},       {kReportSent, &LogRecord::reportSent},
    {kReportRcvd, &LogRecord::reportRcvd}, {kFrequency, &LogRecord::frequency},
    {kMode, &LogRecord::mode},             {kPower, &LogRecord::power},
    {kQslStatus, &LogRecord::qslStatus},   {kInfo, &LogRecord::info},
    {kCustom, &LogRecord::custom},
};

// Writes the lowest byte first on any machine: 300 with width 4 becomes 2C 01 00 00. The buffer
// must already reach past offset + width, as nothing here makes it grow.
void PutUnsigned(std::string& bytes, int offset, uint64_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint64_t GetUnsigned(const std::string& bytes, int offset, int width) {
  uint64_t value = 0;
  // Going through uint8_t stops a byte of 80h or above from spreading its sign into the higher
  // bits, and the 64-bit type leaves room for shifts up to 56.
  for (int i = 0; i < width; ++i)
    value |= static_cast<uint64_t>(static_cast<uint8_t>(bytes[offset + i])) << (8 * i);
  return value;
}

// Date-times travel as their bit pattern, so NaN, infinities and out-of-range values pass
// through unchanged and are judged only where they are shown.
void PutDouble(std::string& bytes, int offset, double value) {
  PutUnsigned(bytes, offset, std::bit_cast<uint64_t>(value), 8);
}

double GetDouble(const std::string& bytes, int offset) {
  return std::bit_cast<double>(GetUnsigned(bytes, offset, 8));
}

}  // namespace

std::string FitField(const std::string& value, int width) {
  // Without this a negative width would turn into a huge count in substr and return the whole
  // value uncut.
  if (width <= 0) return "";
  if (static_cast<int>(value.size()) >= width) return value.substr(0, width);
  return value + std::string(width - value.size(), ' ');
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  // An all-blank text has no first character, and substr would throw on that position.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string RightTrim(const std::string& text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string EncodeRecord(const LogRecord& rec) {
  std::string bytes(kRecordLength, ' ');
  // FitField makes each piece exactly as wide as the slot it replaces, so the later offsets and
  // the total length hold even when a member has the wrong length.
  for (const TextField& f : kTextFields)
    bytes.replace(f.layout.offset, f.layout.width, FitField(rec.*f.member, f.layout.width));
  PutDouble(bytes, kStartTime.offset, rec.startTime);
  PutDouble(bytes, kEndTime.offset, rec.endTime);
  PutUnsigned(bytes, kNotepad.offset, static_cast<uint32_t>(rec.notepad), kNotepad.width);
  return bytes;
}

LogRecord DecodeRecord(const std::string& bytes) {
  // Padding first keeps every read below inside the string, whatever length came in. Number bytes
  // that were missing are then blanks, not zeros.
  std::string full = FitField(bytes, kRecordLength);
  LogRecord rec;
  for (const TextField& f : kTextFields)
    rec.*f.member = full.substr(f.layout.offset, f.layout.width);
  rec.startTime = GetDouble(full, kStartTime.offset);
  rec.endTime = GetDouble(full, kEndTime.offset);
  // The signed cast restores negative numbers: FFFFFFFFh becomes -1.
  rec.notepad = static_cast<int32_t>(static_cast<uint32_t>(GetUnsigned(full, kNotepad.offset, 4)));
  return rec;
}

std::string FieldText(const LogRecord& rec, const FieldLayout& field) {
  // The offset alone identifies a field, since no two layouts start at the same place.
  for (const TextField& f : kTextFields)
    if (f.layout.offset == field.offset) return rec.*f.member;
  return "";
}

void SetFieldText(LogRecord& rec, const FieldLayout& field, const std::string& value) {
  // A date-time or notepad layout matches no row, so the record stays unchanged.
  for (const TextField& f : kTextFields)
    if (f.layout.offset == field.offset) rec.*f.member = FitField(value, f.layout.width);
}
