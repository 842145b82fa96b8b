// SPDX-License-Identifier: MIT
// The 166-byte record: exact bytes of every field, cutting and padding, odd date-times.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "logstore/DateTime.h"
#include "logstore/LogRecord.h"

namespace {

// Expected bytes written from the record table by hand, not through the encoder.
std::string ExpectedFullRecord() {
  // The fields cover bytes 0 to 165 without a gap, so a '?' left over means an offset or width
  // here is wrong.
  std::string b(166, '?');
  auto put = [&](int off, int width, const std::string& text) {
    // The text must not be longer than its width: the unsigned subtraction would wrap and the
    // string constructor would throw.
    std::string t = text + std::string(width - text.size(), ' ');
    b.replace(off, width, t);
  };
  put(0, 12, "DL1ABC/P");
  put(12, 10, "HANS");
  put(22, 15, "MUNICH");
  put(37, 3, "BY");
  put(40, 20, "FED REP GERMANY");
  put(60, 10, "599");
  put(70, 10, "579");
  // 1.5 = 0x3FF8000000000000, -0.25 = 0xBFD0000000000000, little-endian.
  b.replace(80, 8, std::string("\x00\x00\x00\x00\x00\x00\xF8\x3F", 8));
  // The length 8 must be given, since a plain literal would end at its first zero byte and come
  // out empty.
  b.replace(88, 8, std::string("\x00\x00\x00\x00\x00\x00\xD0\xBF", 8));
  put(96, 9, "14.025");
  put(105, 4, "CW");
  put(109, 4, "100");
  put(113, 1, "X");
  put(114, 36, "TNX \x81\x84 QSO");   // CP437 bytes pass as they are
  put(150, 12, "IOTA EU-001");
  b.replace(162, 4, std::string("\x04\x03\x02\x01", 4));   // 0x01020304
  return b;
}

// Holds the same values as ExpectedFullRecord, so a change to one needs the same change in the
// other.
LogRecord FullRecord() {
  LogRecord r;
  r.callsign = FitField("DL1ABC/P", 12);
  r.name = FitField("HANS", 10);
  r.city = FitField("MUNICH", 15);
  r.state = FitField("BY", 3);
  r.country = FitField("FED REP GERMANY", 20);
  r.reportSent = FitField("599", 10);
  r.reportRcvd = FitField("579", 10);
  // Both times are exact in binary, which lets the test compare them with plain equality after
  // decoding.
  r.startTime = 1.5;
  r.endTime = -0.25;
  r.frequency = FitField("14.025", 9);
  r.mode = FitField("CW", 4);
  r.power = FitField("100", 4);
  r.qslStatus = "X";
  r.info = FitField("TNX \x81\x84 QSO", 36);
  r.custom = FitField("IOTA EU-001", 12);
  r.notepad = 0x01020304;
  return r;
}

}  // namespace

// Encoding is checked against the hand-written bytes first, so matching mistakes in the encoder
// and the decoder cannot cancel out.
TEST(LogRecordTest, FullRecordEncodesToTheTableBytesAndBack) {
  std::string expected = ExpectedFullRecord();
  ASSERT_EQ(expected.size(), 166u);
  EXPECT_EQ(EncodeRecord(FullRecord()), expected);

  LogRecord back = DecodeRecord(expected);
  EXPECT_EQ(back.callsign, "DL1ABC/P    ");
  EXPECT_EQ(back.country, "FED REP GERMANY     ");
  EXPECT_EQ(back.info, FitField("TNX \x81\x84 QSO", 36));
  EXPECT_EQ(back.custom, "IOTA EU-001 ");
  EXPECT_EQ(back.startTime, 1.5);
  EXPECT_EQ(back.endTime, -0.25);
  EXPECT_EQ(back.notepad, 0x01020304);
  // Covers the fields that have no check of their own above, such as city and mode.
  EXPECT_EQ(EncodeRecord(back), expected);
}

TEST(LogRecordTest, LongValuesAreCutAndShortOnesPadded) {
  LogRecord r;
  r.callsign = "VP2V/W1ABCDE";  // 12 already
  r.callsign += "X";            // 13 characters in memory
  r.mode = "C";
  r.qslStatus = "";
  // The width is applied here, not on assignment: the callsign still holds 13 characters, and an
  // uncut X would land in byte 12, the start of the name.
  std::string bytes = EncodeRecord(r);
  ASSERT_EQ(bytes.size(), 166u);
  EXPECT_EQ(bytes.substr(0, 12), "VP2V/W1ABCDE");
  EXPECT_EQ(bytes.substr(12, 10), std::string(10, ' '));   // the 13th character went nowhere
  EXPECT_EQ(bytes.substr(105, 4), "C   ");
  EXPECT_EQ(bytes.substr(113, 1), " ");
  EXPECT_EQ(DecodeRecord(bytes).callsign, "VP2V/W1ABCDE");
}

TEST(LogRecordTest, FitFieldAndRightTrim) {
  // The trimmed text comes from the input, not from the fitted text, so the 13 letters stay whole
  // there while the fit is cut to 12. Leading blanks are kept by both.
  struct Case { std::string in; int width; std::string fit; std::string trimmed; };
  const Case cases[] = {
      {"W1AW", 6, "W1AW  ", "W1AW"},
      {"ABCDEFGHIJKLM", 12, "ABCDEFGHIJKL", "ABCDEFGHIJKLM"},
      {"", 3, "   ", ""},
      {"  X  ", 5, "  X  ", "  X"},
      {"   ", 2, "  ", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitField(c.in, c.width), c.fit) << c.in;
    EXPECT_EQ(RightTrim(c.in), c.trimmed) << c.in;
  }
}

TEST(LogRecordTest, DateTimeZeroIsEightZeroBytesAndTheEpoch) {
  // Both times of an untouched record are 0.0, which as an IEEE double is eight zero bytes.
  LogRecord r;
  std::string bytes = EncodeRecord(r);
  EXPECT_EQ(bytes.substr(80, 8), std::string(8, '\0'));
  EXPECT_EQ(bytes.substr(88, 8), std::string(8, '\0'));
  EXPECT_EQ(FormatDateTime(DecodeRecord(bytes).startTime, "dd-mmm-yyyy hh:mm:ss"),
            "30-Dec-1899 00:00:00");
}

TEST(LogRecordTest, OddDateTimesAndNotepadsPassThroughAsBytes) {
  // NaN with a payload, infinities and far-out days come back bit for bit.
  const std::string patterns[] = {
      std::string("\x01\x00\x00\x00\x00\x00\xF8\x7F", 8),   // quiet NaN with payload
      std::string("\x00\x00\x00\x00\x00\x00\xF0\x7F", 8),   // +inf
      std::string("\x00\x00\x00\x00\x00\x00\xF0\xFF", 8),   // -inf
      std::string("\x00\x00\x00\x00\x80\x84\x2E\x41", 8),   // 1e6 days, out of range
      std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8),
  };
  for (const std::string& p : patterns) {
    // With every text byte an 'A', no field relies on padding and a shifted field would show up.
    std::string bytes(166, 'A');
    bytes.replace(80, 8, p);
    bytes.replace(88, 8, p);
    // Little-endian FE FF FF FF is -2 in two's complement, which shows that the notepad number is
    // signed.
    bytes.replace(162, 4, std::string("\xFE\xFF\xFF\xFF", 4));
    LogRecord r = DecodeRecord(bytes);
    EXPECT_EQ(r.notepad, -2);
    // Compared as bytes because a NaN is not equal even to itself.
    EXPECT_EQ(EncodeRecord(r), bytes);
    DateParts parts;
    // None of the five patterns is a usable date, so the split must report failure for each.
    EXPECT_FALSE(SplitDateTime(r.startTime, parts));
  }
}

TEST(LogRecordTest, ShortInputDecodesBlankPadded) {
  LogRecord r = DecodeRecord("K1ABC");
  EXPECT_EQ(r.callsign, "K1ABC       ");
  EXPECT_EQ(r.custom, std::string(12, ' '));
  std::string bytes = EncodeRecord(r);
  // The missing bytes count as blanks, not zeros, so the start time differs from the 0.0 of a new
  // record and must not be tidied to it.
  EXPECT_EQ(bytes.substr(80, 8), std::string(8, ' '));   // blanks read as a number, kept as blanks
}

TEST(LogRecordTest, FieldTextBySetAndGetLayout) {
  LogRecord r;
  // Setting by field cuts at once: 24 characters go in and the 20 of the country field remain.
  SetFieldText(r, kCountry, "UNITED STATES OF AMERICA");
  SetFieldText(r, kPower, "5");
  EXPECT_EQ(r.country, "UNITED STATES OF AME");
  EXPECT_EQ(FieldText(r, kCountry), "UNITED STATES OF AME");
  EXPECT_EQ(FieldText(r, kPower), "5   ");
  // The start time is held as a number, so asking for it as text gives an empty string.
  EXPECT_EQ(FieldText(r, kStartTime), "");
}

TEST(LogRecordTest, AnyBytesDecodeAndEncodeBackUnchanged) {
  // Records from other programs or damaged disks: every byte value in every field.
  std::mt19937 rng(166);
  // Drawn as int and cast later, because the standard does not allow char as the type of this
  // distribution.
  std::uniform_int_distribution<int> byte(0, 255);
  // The generator has a fixed seed, so a failing record comes up again on the next run with the
  // same library.
  for (int i = 0; i < 500; ++i) {
    std::string bytes(166, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(rng));
    // Random times can be NaN, so the check is on the bytes and not on the decoded fields.
    EXPECT_EQ(EncodeRecord(DecodeRecord(bytes)), bytes);
  }
}
