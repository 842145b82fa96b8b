// SPDX-License-Identifier: MIT
// The Qt data stream reader.
#include "wsjtx/QtStream.h"

#include <cstring>
#include "logstore/DateTime.h"

namespace {

constexpr uint32_t kNullString = 0xFFFFFFFFu;
constexpr int64_t kMsPerDay = 86400000;
// The Julian day of 30 December 1899, day 0 of the log's date serials.
constexpr int64_t kJulianDayOfSerialZero = 2415019;

}  // namespace

bool QtStream::Take(size_t count) {
  if (failed_ || count > bytes_.size() - at_) {
    failed_ = true;
    return false;
  }
  return true;
}

uint8_t QtStream::U8() {
  if (!Take(1)) return 0;
  return static_cast<uint8_t>(bytes_[at_++]);
}

uint32_t QtStream::U32() {
  if (!Take(4)) return 0;
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(bytes_[at_++]);
  return value;
}

uint64_t QtStream::U64() {
  if (!Take(8)) return 0;
  uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value = (value << 8) | static_cast<uint8_t>(bytes_[at_++]);
  return value;
}

double QtStream::Double() {
  const uint64_t bits = U64();
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::string QtStream::Utf8() {
  const uint32_t length = U32();
  if (failed_ || length == kNullString) return "";
  if (!Take(length)) return "";
  std::string text = bytes_.substr(at_, length);
  at_ += length;
  return text;
}

QtDateTime QtStream::DateTime() {
  QtDateTime value;
  value.julianDay = I64();
  value.msecs = U32();
  value.timeKind = U8();
  if (value.timeKind == 2) value.offsetSeconds = I32();
  // A time zone carries its IANA name: read it so the stream stays in step.
  if (value.timeKind == 3) Utf8();
  value.valid = !failed_ && value.msecs < kMsPerDay && value.timeKind <= 3;
  return value;
}

bool QtDateTimeToLog(const QtDateTime& value, double& dateTime) {
  if (!value.valid) return false;
  // Local time of the sending machine cannot be turned into UTC here.
  if (value.timeKind != 1 && value.timeKind != 2) return false;
  const int64_t day = value.julianDay - kJulianDayOfSerialZero;
  if (day < static_cast<int64_t>(kFirstValidDay) || day > static_cast<int64_t>(kLastValidDay)) return false;
  int64_t ms = static_cast<int64_t>(value.msecs);
  if (value.timeKind == 2) ms -= static_cast<int64_t>(value.offsetSeconds) * 1000;
  dateTime = static_cast<double>(day) + static_cast<double>(ms) / kMsPerDay;
  return dateTime >= kFirstValidDay && dateTime < kLastValidDay + 1;
}
