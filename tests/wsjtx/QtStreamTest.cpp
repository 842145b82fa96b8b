// SPDX-License-Identifier: MIT
// The Qt data stream reader: big-endian integers, strings with their null form, doubles,
// date-times, and reads past the end.
#include <gtest/gtest.h>

#include <cmath>
#include "logstore/DateTime.h"
#include "wsjtx/QtStream.h"
#include "wsjtx/WsjtxWire.h"

// Feeds hand-built bytes to QtStream and checks the values it hands back and its failure flag. One
// reader walks its bytes in order, so each read starts where the last one ended and the order of
// calls must match the layout. Date-times go one step further, through QtDateTimeToLog, to the day
// count the log uses.
TEST(QtStreamTest, ReadsBigEndianValuesInTurn) {
  // 1 + 4 + 4 + 8 + 8 bytes. The length 25 must be given, since a plain C string would end at the
  // first zero byte, after 9.
  const std::string bytes("\x01\x12\x34\x56\x78\xFF\xFF\xFF\xFE\x00\x00\x00\x01\x00\x00\x00\x02"
                          "\x40\x2C\x25\xE3\x53\xF7\xCE\xD9",
                          25);
  QtStream in(bytes);
  EXPECT_TRUE(in.Bool());
  EXPECT_EQ(in.U32(), 0x12345678u);
  EXPECT_EQ(in.I32(), -2);
  EXPECT_EQ(in.U64(), 0x0000000100000002ull);
  EXPECT_DOUBLE_EQ(in.Double(), 14.074);
  EXPECT_FALSE(in.Failed());
  EXPECT_TRUE(in.AtEnd());
}

TEST(QtStreamTest, StringsNullEmptyAndUtf8) {
  // The literal is split before B because a hex escape would otherwise take the B as another
  // digit.
  const std::string bytes = WsjtxWire().Null().Utf8("").Utf8("\xC3\x9C" "B").Utf8("K1ABC").Bytes();
  QtStream in(bytes);
  EXPECT_EQ(in.Utf8(), "");
  EXPECT_EQ(in.Utf8(), "");
  EXPECT_EQ(in.Utf8(), "\xC3\x9C" "B");
  EXPECT_EQ(in.Utf8(), "K1ABC");
  EXPECT_FALSE(in.Failed());
}

TEST(QtStreamTest, ReadsPastTheEndFailAndStayFailed) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"a string longer than the bytes", WsjtxWire().U32(10).Raw("abc").Bytes()},
      {"a length near 4 GiB", WsjtxWire().U32(0xFFFFFFF0u).Raw("abc").Bytes()},
      {"a cut integer", std::string("\x00\x01", 2)},
  };
  for (const Case& c : cases) {
    QtStream in(c.bytes);
    // Two bytes cannot even hold the four-byte length, so the third case fails before any text is
    // looked at.
    in.Utf8();
    EXPECT_TRUE(in.Failed()) << c.what;
    EXPECT_EQ(in.U32(), 0u) << c.what;
  }
}

TEST(QtStreamTest, DateTimesAsTheLogsDayNumbers) {
  struct Case {
    int64_t julianDay;
    uint32_t ms;
    uint8_t timeKind;
    int32_t offset;
    bool ok;
    double expected;   // days since 30 December 1899
  };
  // 21 December 2026 is day 46377 of the log's count (DateSerial), Julian day 2461396.
  const Case cases[] = {
      {kJulian20261221, 0, 1, 0, true, 46377.0},
      {kJulian20261221, 45'000'000, 1, 0, true, 46377.0 + 45000.0 / 86400.0},
      {kJulian20261221, 3'600'000, 2, 3600, true, 46377.0},          // 01:00 at UTC+1
      {kJulian20261221, 3'600'000, 0, 0, false, 0},                  // local time: no UTC
      {kJulian20261221, 86'400'000, 1, 0, false, 0},                 // no time of day
      {2415019 - 60000, 0, 1, 0, false, 0},                          // before 1753
  };
  for (const Case& c : cases) {
    WsjtxWire wire;
    wire.DateTime(c.julianDay, c.ms, c.timeKind);
    // The offset follows the kind byte only for kind 2. There 01:00 less 3600 seconds gives 00:00
    // UTC, day 46377.0.
    if (c.timeKind == 2) wire.U32(static_cast<uint32_t>(c.offset));
    QtStream in(wire.Bytes());
    const QtDateTime value = in.DateTime();
    double dateTime = 0;
    EXPECT_EQ(QtDateTimeToLog(value, dateTime), c.ok) << c.julianDay << " " << c.ms;
    if (c.ok) EXPECT_NEAR(dateTime, c.expected, 1e-9);
  }
  EXPECT_DOUBLE_EQ(DateSerial(2026, 12, 21), 46377.0);
}
