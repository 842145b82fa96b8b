// SPDX-License-Identifier: MIT
// The 166-byte QSO record of the logbook file: layout, encoding and decoding.
#pragma once
#include <cstdint>
#include <string>

constexpr int kRecordLength = 166;

struct FieldLayout {
  int offset;
  int width;
};

// Text fields as {offset, width}.
constexpr FieldLayout kCallsign{0, 12};
constexpr FieldLayout kName{12, 10};
constexpr FieldLayout kCity{22, 15};
constexpr FieldLayout kState{37, 3};
constexpr FieldLayout kCountry{40, 20};
constexpr FieldLayout kReportSent{60, 10};
constexpr FieldLayout kReportRcvd{70, 10};
constexpr FieldLayout kStartTime{80, 8};   // date-time
constexpr FieldLayout kEndTime{88, 8};     // date-time
constexpr FieldLayout kFrequency{96, 9};
constexpr FieldLayout kMode{105, 4};
constexpr FieldLayout kPower{109, 4};
constexpr FieldLayout kQslStatus{113, 1};
constexpr FieldLayout kInfo{114, 36};
constexpr FieldLayout kCustom{150, 12};
constexpr FieldLayout kNotepad{162, 4};    // 32-bit signed little-endian

// A QSO in memory. Text fields hold exactly their width (blank-padded).
struct LogRecord {
  std::string callsign = std::string(12, ' ');
  std::string name = std::string(10, ' ');
  std::string city = std::string(15, ' ');
  std::string state = std::string(3, ' ');
  std::string country = std::string(20, ' ');
  std::string reportSent = std::string(10, ' ');
  std::string reportRcvd = std::string(10, ' ');
  double startTime = 0;                    // days since 30 Dec 1899 + fraction, UTC
  double endTime = 0;
  std::string frequency = std::string(9, ' ');
  std::string mode = std::string(4, ' ');
  std::string power = std::string(4, ' ');
  std::string qslStatus = std::string(1, ' ');
  std::string info = std::string(36, ' ');
  std::string custom = std::string(12, ' ');
  int32_t notepad = 0;                     // notepad record number, 0 = none
};

// Cuts or blank-pads a value to a field width.
std::string FitField(const std::string& value, int width);
// Trims trailing blanks.
std::string RightTrim(const std::string& text);
// Trims leading and trailing blanks.
std::string Trim(const std::string& text);
// Upper-cases the ASCII letters; every other byte (CP437 letters too) stays as it is.
std::string UpperCase(std::string text);

std::string EncodeRecord(const LogRecord& rec);             // exactly 166 bytes
LogRecord DecodeRecord(const std::string& bytes);           // bytes shorter than 166 pad blank

// A text field of a record by its layout (kCallsign ... kCustom), blanks kept; "" for the
// date-time and notepad layouts. Setting cuts or blank-pads the value to the field width.
std::string FieldText(const LogRecord& rec, const FieldLayout& field);
void SetFieldText(LogRecord& rec, const FieldLayout& field, const std::string& value);
