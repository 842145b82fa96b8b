// SPDX-License-Identifier: MIT
// The ADI reader on good and bad input: headers or none, case, type indicators, line ends,
// and the faults that refuse a whole file with their place.
#include <gtest/gtest.h>

#include <string>
#include "adif/AdifReader.h"

namespace {

// Feeds literal ADI text to ReadAdif and checks the AdifFile it returns, which is either ok with
// its records or not ok with an error and an empty record list. Good input shows that a tag's
// length, counted in bytes, decides where its data end, and that field names match in either case.
// Bad input shows that one fault costs the whole file and that its place counts lines and bytes
// from 1.
TEST(AdifReader, ReadsRecordsAfterAHeader) {
  const AdifFile file = ReadAdif(
      "Exported by hand\r\n<adif_ver:5>3.1.0\r\n<eoh>\r\n"
      "<call:4>W1AW <qso_date:8:d>19921220 <Time_On:4>1200 <eor>\r\n"
      "<CALL:5>DL1AB<NAME:6:S>Hans <<EOR>\n");
  ASSERT_TRUE(file.ok) << file.error;
  // An ASSERT, since indexing a shorter vector below would be undefined.
  ASSERT_EQ(file.records.size(), 2u);
  EXPECT_EQ(file.records[0].Get("CALL"), "W1AW");
  EXPECT_EQ(file.records[0].Get("QSO_DATE"), "19921220");
  EXPECT_EQ(file.records[0].Get("TIME_ON"), "1200");
  EXPECT_EQ(file.records[0].line, 4);
  EXPECT_EQ(file.records[1].Get("NAME"), "Hans <");   // the length decides, not the "<"
  EXPECT_EQ(file.records[1].line, 5);
  EXPECT_FALSE(file.records[1].Has("QTH"));
}

TEST(AdifReader, AFileStartingWithATagNeedsNoHeader) {
  const AdifFile file = ReadAdif("<CALL:3>K1A<EOR><CALL:3>K2B<EOR>");
  ASSERT_TRUE(file.ok) << file.error;
  ASSERT_EQ(file.records.size(), 2u);
  EXPECT_EQ(file.records[1].Get("CALL"), "K2B");
  // The same first character, but an <EOH> follows, so the tags before it are header fields and
  // must not leak into the first record.
  const AdifFile withHeader = ReadAdif("<ADIF_VER:5>3.1.0<EOH><CALL:3>K1A<EOR>");
  ASSERT_TRUE(withHeader.ok) << withHeader.error;
  ASSERT_EQ(withHeader.records.size(), 1u);
  EXPECT_FALSE(withHeader.records[0].Has("ADIF_VER"));
}

TEST(AdifReader, DataKeepTheirBytesAndUnknownFields) {
  // The length 6 counts bytes: a, CR, LF, b and the two bytes of the UTF-8 letter.
  const AdifFile file = ReadAdif("x<EOH><CALL:3>K1A<NOTES:6>a\r\nb\xC3\xA9<MY_XYZ:2>ok<EOR>");
  ASSERT_TRUE(file.ok) << file.error;
  EXPECT_EQ(file.records[0].Get("NOTES"), "a\r\nb\xC3\xA9");
  EXPECT_EQ(file.records[0].Get("MY_XYZ"), "ok");
}

TEST(AdifReader, AHeaderOnlyFileHasNoRecords) {
  const AdifFile file = ReadAdif("Nothing logged yet\n<EOH>\n");
  ASSERT_TRUE(file.ok) << file.error;
  EXPECT_TRUE(file.records.empty());
}

TEST(AdifReader, BadFilesAreRefusedWithTheirPlace) {
  struct Case {
    const char* name;
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"empty", "", "the file is empty"},
      {"blank", " \r\n\r\n", "the file is empty"},
      {"another format", "CALL,DATE,TIME\nW1AW,19921220,1200\n",
       "line 1 (byte 1): no <EOH> after the header: this is no ADIF file"},
      {"truncated record", "h<EOH>\n<CALL:3>K1A<EOR>\n<CALL:3>K2B <QSO_DATE:8>1992",
       "line 3 (byte 37): the length of QSO_DATE runs past the end of the file"},
      {"no end of record", "h<EOH>\n<CALL:3>K1A<EOR>\r\n<CALL:3>K2B\r\n",
       "line 3 (byte 26): the record has no <EOR> (the file is cut short)"},
      {"huge length", "<CALL:99999999999999999999>K1A<EOR>",
       "line 1 (byte 1): the length of CALL runs past the end of the file"},
      {"length in the header", "h<PROGRAMID:50>x",
       "line 1 (byte 2): the length of PROGRAMID runs past the end of the file"},
      {"damaged tag", "h<EOH>\n<CALL:3>K1A<EOR>\n<CALL:x>K2B<EOR>", "line 3 (byte 25): a damaged field tag"},
      {"tag without length", "<CALL:3>K1A<NAME>Bob<EOR>", "line 1 (byte 12): the tag <NAME> has no length"},
      {"unclosed tag", "<CALL:3>K1A<EOR><CALL:3", "line 1 (byte 17): a damaged field tag"},
  };
  for (const Case& c : cases) {
    const AdifFile file = ReadAdif(c.text);
    EXPECT_FALSE(file.ok) << c.name;
    EXPECT_EQ(file.error, c.error) << c.name;
    // Several cases hold a complete K1A record before the fault, and it must not be handed out
    // either.
    EXPECT_TRUE(file.records.empty()) << c.name;
  }
}

}  // namespace
