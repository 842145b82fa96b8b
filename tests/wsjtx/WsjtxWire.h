// SPDX-License-Identifier: MIT
// Builds WSJT-X messages byte by byte from the protocol's documented layout (Qt data stream,
// big-endian), for the tests of the reader and the link.
#pragma once
#include <cstdint>
#include <string>

class WsjtxWire {
 public:
  WsjtxWire& U8(uint8_t v) { bytes_ += static_cast<char>(v); return *this; }
  WsjtxWire& U32(uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes_ += static_cast<char>((v >> shift) & 0xFF);
    return *this;
  }
  WsjtxWire& U64(uint64_t v) { U32(static_cast<uint32_t>(v >> 32)); return U32(static_cast<uint32_t>(v)); }
  WsjtxWire& Utf8(const std::string& text) { U32(static_cast<uint32_t>(text.size())); bytes_ += text; return *this; }
  WsjtxWire& Null() { return U32(0xFFFFFFFFu); }
  // A date-time: Julian day, milliseconds since midnight, the kind of time (1: UTC).
  WsjtxWire& DateTime(int64_t julianDay, uint32_t ms, uint8_t timeKind = 1) {
    U64(static_cast<uint64_t>(julianDay));
    U32(ms);
    return U8(timeKind);
  }
  WsjtxWire& Header(uint32_t type, const std::string& id = "WSJT-X", uint32_t schema = 2,
                    uint32_t magic = 0xADBCCBDAu) {
    return U32(magic).U32(schema).U32(type).Utf8(id);
  }
  WsjtxWire& Raw(const std::string& bytes) { bytes_ += bytes; return *this; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Julian day of 21 December 2026 (Qt's QDate::toJulianDay).
constexpr int64_t kJulian20261221 = 2461396;
