// SPDX-License-Identifier: MIT
// The detailed and single-line layouts, checked column by column against the column tables.
#include <gtest/gtest.h>

#include "state/ProgramState.h"
#include "logstore/DateTime.h"
#include "print/EntryLayout.h"
#include "setup/Config.h"

namespace {

// An 80-column line built by putting texts at 1-based columns.
struct Line {
  // Starts as blanks, so a column no At call fills is expected to be blank, and stray output there
  // fails the comparison.
  std::string text = std::string(80, ' ');
  // Column col is index col - 1. The replaced span is as long as the text, so the line stays 80
  // wide only while the text ends by column 80; a longer one would stretch it. Returning the line
  // lets calls chain.
  Line& At(int col, const std::string& value) {
    text.replace(col - 1, value.size(), value);
    return *this;
  }
};

// Each text is blank-padded to its field's width, such as 12 for the callsign and 20 for the
// country, so the layouts get padding as well as text.
LogRecord FullRecord() {
  LogRecord rec;
  rec.callsign = "DL1ABC/P    ";
  rec.name = "HANS      ";
  rec.city = "MUENCHEN       ";
  rec.state = "BY ";
  rec.country = "FED. REP. GERMANY   ";
  rec.reportSent = "599       ";
  rec.reportRcvd = "589       ";
  // Start and end differ in minutes and seconds, so a layout that swapped the two times would show
  // it.
  rec.startTime = DateSerial(1992, 12, 20) + TimeSerial(14, 5, 9);
  rec.endTime = DateSerial(1992, 12, 20) + TimeSerial(14, 17, 30);
  rec.frequency = "14.025   ";
  rec.mode = "CW  ";
  rec.power = "100 ";
  rec.qslStatus = "X";
  rec.info = "FIRST QSO WITH NEW ANTENNA          ";
  rec.custom = "ABCDEFGHIJKL";
  rec.notepad = 0;
  return rec;
}

// Every field at its full width, so that cutting at the column edges shows.
LogRecord WideRecord() {
  // No start or end time is set here. The single-line layout shows the untouched start as 12-30-99
  // 00:00.
  LogRecord rec;
  rec.callsign = "VERYLONGCALL";
  rec.name = "NNNNNNNNNN";
  rec.city = "CCCCCCCCCCCCCCC";
  rec.state = "SSS";
  rec.country = "KKKKKKKKKKKKKKKKKKKK";
  rec.reportSent = "1234567890";
  rec.reportRcvd = "ABCDEFGHIJ";
  rec.frequency = "1296.1234";
  rec.mode = "RTTY";
  rec.power = "1500";
  rec.qslStatus = "R";
  // The closing Z marks the 36th character: a layout that cut the info one short would lose it.
  rec.info = std::string(35, 'I') + "Z";
  rec.custom = "123456789012";
  // A notepad number other than 0 is what brings the star in column 80 of the detailed entry's
  // third line.
  rec.notepad = 7;
  return rec;
}

class EntryLayoutTest : public ::testing::Test {
 protected:
  // Program() and Cfg() hold state shared by the tests, so both go back to their defaults first;
  // otherwise contestMode set by a heading test would carry over into the next.
  void SetUp() override {
    Program() = ProgramState();
    Cfg() = Config();
    // The expected dates, such as 12-20-92, depend on this format.
    Cfg().dateFormat = "mm-dd-yy";
  }
};

TEST_F(EntryLayoutTest, DetailedHeadingsAreEightyColumnsInBothModes) {
  auto normal = DetailHeadings();
  EXPECT_EQ(normal[0], Line()
                           .At(1, "NO.  CALL/NAME   QTH")
                           .At(34, "DATE/FREQ TIME ON/OFF  SENT/RCVD  QSL/MODE PWR")
                           .text);
  EXPECT_EQ(normal[1], std::string(80, '='));
  Program().contestMode = true;
  // The mode is read at the time of the call. Only the left part of the heading changes; the text
  // from column 34 stays the same.
  EXPECT_EQ(DetailHeadings()[0], Line()
                                     .At(1, "NO.  CALL/SER #  [multiplier]")
                                     .At(34, "DATE/FREQ TIME ON/OFF  SENT/RCVD  QSL/MODE PWR")
                                     .text);
}

TEST_F(EntryLayoutTest, DetailedEntryPutsEveryFieldInItsColumns) {
  auto lines = DetailLines(FullRecord(), 123);
  EXPECT_EQ(lines[0], Line()
                          .At(6, "DL1ABC/P")
                          .At(18, "MUENCHEN")
                          .At(34, "12-20-92")
                          .At(44, "14:05:09")
                          .At(57, "599")
                          .At(68, "X")
                          .text);
  EXPECT_EQ(lines[1], Line()
                          .At(6, "HANS")
                          .At(18, "BY")
                          .At(34, "14.025")
                          .At(44, "14:17:30")
                          .At(57, "589")
                          .At(68, "CW")
                          .At(77, "100")
                          .text);
  // The custom field's 12th character is never shown; no notepad, no star.
  EXPECT_EQ(lines[2], Line()
                          .At(1, "123")
                          .At(6, "ABCDEFGHIJK")
                          .At(18, "FED. REP. GERMANY")
                          .At(44, "FIRST QSO WITH NEW ANTENNA")
                          .text);
}

TEST_F(EntryLayoutTest, DetailedEntryKeepsFullWidthFieldsInsideTheirColumns) {
  // A five-digit number fills columns 1 to 5 completely and touches the custom field in column 6.
  auto lines = DetailLines(WideRecord(), 32766);
  for (const auto& line : lines) EXPECT_EQ(line.size(), 80u);
  EXPECT_EQ(lines[0].substr(5, 12), "VERYLONGCALL");
  EXPECT_EQ(lines[0].substr(17, 15), "CCCCCCCCCCCCCCC");
  // Offset 56 is column 57: ten characters of report, the blank in column 67, then the QSL status
  // in column 68.
  EXPECT_EQ(lines[0].substr(56, 12), "1234567890 R");
  EXPECT_EQ(lines[1].substr(5, 12), "NNNNNNNNNN  ");
  EXPECT_EQ(lines[1].substr(17, 4), "SSS ");
  EXPECT_EQ(lines[1].substr(33, 10), "1296.1234 ");
  // Runs to the line's end: report in 57 to 66, a blank, mode in 68 to 71, five blanks, power in
  // 77 to 80.
  EXPECT_EQ(lines[1].substr(56, 24), "ABCDEFGHIJ RTTY     1500");
  EXPECT_EQ(lines[2], Line()
                          .At(1, "32766")
                          .At(6, "12345678901")
                          .At(18, "KKKKKKKKKKKKKKKKKKKK")
                          .At(44, std::string(35, 'I') + "Z")
                          .At(80, "*")
                          .text);
}

TEST_F(EntryLayoutTest, SingleLineHeadingsInBothModes) {
  EXPECT_EQ(QuickHeading(), Line()
                                .At(1, "DATE     TIME  STATION    FREQ  MODE SENT RCVD")
                                .At(55, "QTH")
                                .At(71, "NAME   QSL")
                                .text);
  Program().contestMode = true;
  EXPECT_EQ(QuickHeading(), Line()
                                .At(1, "DATE     TIME  STATION    FREQ  MODE SENT RCVD")
                                .At(55, "[Multiplier]   [Ser.]  QSL")
                                .text);
}

TEST_F(EntryLayoutTest, SingleLineEntryColumns) {
  // Values are cut, not rounded: 14.025 becomes 14.02, and 14:05:09 loses its seconds. The place
  // text ends after 21 characters, so FED. REP. GERMANY stops at FED. REP.
  EXPECT_EQ(QuickLine(FullRecord(), 1), Line()
                                            .At(1, "12-20-92")
                                            .At(10, "14:05")
                                            .At(16, "DL1ABC/P")
                                            .At(27, "14.02")
                                            .At(33, "CW")
                                            .At(38, "599")
                                            .At(43, "589")
                                            .At(49, "MUENCHEN, BY FED. REP")
                                            .At(71, "HANS")
                                            .At(80, "X")
                                            .text);
  // Cuts: callsign 11, frequency 5, reports 5 and 6, place 21, name 8.
  EXPECT_EQ(QuickLine(WideRecord(), 1), Line()
                                            .At(1, "12-30-99")
                                            .At(10, "00:00")
                                            .At(16, "VERYLONGCAL")
                                            .At(27, "1296.")
                                            .At(33, "RTTY")
                                            .At(38, "12345")
                                            .At(43, "ABCDEF")
                                            .At(49, "CCCCCCCCCCCCCCC, SSS ")
                                            .At(71, "NNNNNNNN")
                                            .At(80, "R")
                                            .text);
}

TEST_F(EntryLayoutTest, PlaceTextRules) {
  struct Case {
    std::string city, state, country, expected;
  };
  // A city is followed by a comma whether the state or the country comes next, while state and
  // country are parted by a blank alone. Empty parts leave no separator behind.
  const Case cases[] = {
      {"PITTSBURGH", "PA", "USA", "PITTSBURGH, PA USA"},
      {"", "PA", "USA", "PA USA"},
      {"", "", "USA", "USA"},
      {"PARIS", "", "FRANCE", "PARIS, FRANCE"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    LogRecord rec;
    rec.city = FitField(c.city, 15);
    rec.state = FitField(c.state, 3);
    rec.country = FitField(c.country, 20);
    // Trimming the right side leaves the padding of the country out of the comparison, so only the
    // text and its separators are checked.
    EXPECT_EQ(RightTrim(PlaceText(rec)), c.expected) << c.city << "|" << c.state;
  }
}

}  // namespace
