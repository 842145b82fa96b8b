// SPDX-License-Identifier: MIT
// Reading the Qt data stream that WSJT-X and JTDX messages are written in: big-endian
// integers, UTF-8 strings behind a 32-bit length (0xFFFFFFFF for a null string), doubles,
// and date-times as a Julian day, milliseconds and the kind of time (UTC, an offset ...).
#pragma once
#include <cstdint>
#include <string>

struct QtDateTime {
  int64_t julianDay = 0;
  uint32_t msecs = 0;        // since midnight
  uint8_t timeKind = 1;      // 0 local, 1 UTC, 2 offset from UTC, 3 time zone
  int32_t offsetSeconds = 0; // with kind 2
  bool valid = false;
};

// Reads values one after another; a read past the end or a malformed value sets the stream
// failed, and every later read gives zero values. The reader never reads outside the bytes.
class QtStream {
 public:
  explicit QtStream(const std::string& bytes) : bytes_(bytes) {}

  uint8_t U8();
  bool Bool() { return U8() != 0; }
  uint32_t U32();
  int32_t I32() { return static_cast<int32_t>(U32()); }
  uint64_t U64();
  int64_t I64() { return static_cast<int64_t>(U64()); }
  double Double();
  // A string's UTF-8 bytes; null and empty both read "". A length past the end fails.
  std::string Utf8();
  QtDateTime DateTime();

  bool Failed() const { return failed_; }
  bool AtEnd() const { return at_ >= bytes_.size(); }
  size_t Offset() const { return at_; }

 private:
  bool Take(size_t count);
  const std::string& bytes_;
  size_t at_ = 0;
  bool failed_ = false;
};

// The date-time as the log's day number and fraction (UTC); false when it is no valid
// date-time the log can hold.
bool QtDateTimeToLog(const QtDateTime& value, double& dateTime);
