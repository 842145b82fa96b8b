// SPDX-License-Identifier: MIT
// CONTEST.ID: the line written for the settings, and what readers take from a line.
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "setup/ContestFile.h"
#include "support/TempDir.h"

namespace {

const std::string kDefaultLine =
    "ARRL 160-Meter Contest,160CW, 50 , 2 , 0 ,-1 ,599-WPA,599, 0 ,SECTION\r\n";

TEST(ContestFileTest, DefaultsGiveTheDocumentedLine) {
  EXPECT_EQ(FormatContestLine(ContestSettings{}), kDefaultLine);
}

TEST(ContestFileTest, EveryValueSurvivesARoundTrip) {
  ContestSettings c;
  c.name = "CQ WW DX";
  c.logbookName = "CQWW";
  c.qsosPerPage = 40;
  c.cwPoints = -3;
  c.phonePoints = 1;
  c.separateDupeSheets = false;
  c.reportSent = "59 14";
  c.reportRcvd = "59";
  c.serialNumber = 57;
  c.multiplierTitle = "";
  const std::string line = FormatContestLine(c);
  EXPECT_EQ(line, "CQ WW DX,CQWW, 40 ,-3 , 1 , 0 ,59 14,59, 57 ,\r\n");
  ContestSettings back;
  EXPECT_EQ(ParseContestText(line, back), 10);
  EXPECT_EQ(back.name, "CQ WW DX");
  EXPECT_EQ(back.logbookName, "CQWW");
  EXPECT_EQ(back.qsosPerPage, 40);
  EXPECT_EQ(back.cwPoints, -3);
  EXPECT_EQ(back.phonePoints, 1);
  EXPECT_FALSE(back.separateDupeSheets);
  EXPECT_EQ(back.reportSent, "59 14");
  EXPECT_EQ(back.reportRcvd, "59");
  EXPECT_EQ(back.serialNumber, 57);
  EXPECT_EQ(back.multiplierTitle, "") << "the empty last value after the final comma";
}

TEST(ContestFileTest, ReadingRules) {
  struct Case {
    const char* text;
    int values;
    std::string name;
    int perPage;
    std::string title;
  };
  const Case cases[] = {
      // Leading blanks skipped, blanks before a comma kept, line ends separate values.
      {"  Field Day ,FD\r\n 25 \r\n1,2,0,5NN,5NN,0,CLASS\r\n", 10, "Field Day ", 25, "CLASS"},
      // A short file: what is there is read, the rest keeps the defaults.
      {"Sprint,SPR, 30 ", 3, "Sprint", 30, "SECTION"},
      // A number ends at a blank; what follows before the comma is passed over.
      {"A,B, 12 x ,1,1,0,R,S,0,M\r\n", 10, "A", 12, "M"},
      // Text that is no number counts as 0 (2.6 is rounded), but a page holds at least one
      // QSO: 0, a negative number or text there is the default.
      {"A,B,many,2.6,1,0,R,S,0,M\r\n", 10, "A", 50, "M"},
      {"A,B, 0 ,2,1,0,R,S,0,M\r\n", 10, "A", 50, "M"},
      {"A,B,-7 ,2,1,0,R,S,0,M\r\n", 10, "A", 50, "M"},
      {"A,B, 1 ,2,1,0,R,S,0,M\r\n", 10, "A", 1, "M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ContestSettings s;
    EXPECT_EQ(ParseContestText(c.text, s), c.values);
    EXPECT_EQ(s.name, c.name);
    EXPECT_EQ(s.qsosPerPage, c.perPage);
    EXPECT_EQ(s.multiplierTitle, c.title);
  }
  ContestSettings rounded;
  ParseContestText("A,B,many,2.6,1,0,R,S,0,M\r\n", rounded);
  EXPECT_EQ(rounded.cwPoints, 3);
}

TEST(ContestFileTest, FileIsWrittenWholeAndReadFromDefaults) {
  TempDir dir("contestfile-");
  ContestSettings c;
  EXPECT_FALSE(ReadContestFile(c)) << "no file: all defaults";
  EXPECT_EQ(c.name, "ARRL 160-Meter Contest");
  c.name = "Sweepstakes, CW";   // a comma cannot stand in the file
  c.printerOn = true;
  WriteContestFile(c);
  EXPECT_EQ(TempDir::Read("CONTEST.ID"),
            "Sweepstakes; CW,160CW, 50 , 2 , 0 ,-1 ,599-WPA,599, 0 ,SECTION\r\n");
  TempDir::Write("CONTEST.ID", "Short,LOG\r\n");
  ContestSettings back;
  back.qsosPerPage = 99;
  back.printerOn = true;
  EXPECT_TRUE(ReadContestFile(back));
  EXPECT_EQ(back.name, "Short");
  EXPECT_EQ(back.logbookName, "LOG");
  EXPECT_EQ(back.qsosPerPage, 50) << "values the file does not hold are the defaults";
  EXPECT_TRUE(back.printerOn) << "the flags in force are not part of the file";
}

}  // namespace
