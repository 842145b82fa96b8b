// SPDX-License-Identifier: MIT
// The command tail: logbook name, monochrome and contest switches.
#include <gtest/gtest.h>
#include "core/CommandLine.h"

namespace {

struct TailCase {
  const char* tail;
  bool monochrome;
  bool contest;
  bool contestLogbook;
  const char* name;
};

const TailCase kTails[] = {
    {"", false, false, false, ""},
    {"/C", false, true, true, ""},
    {" /c ", false, true, true, ""},
    {"MYLOG/C", false, true, false, "MYLOG"},
    {"/M", true, false, false, ""},
    {"MYLOG", false, false, false, "MYLOG"},
    {"mylog", false, false, false, "MYLOG"},
    {"/M/C", true, true, false, ""},
    {"MYLOG/M/C", true, true, false, "MYLOG"},
    {"MYLOG /M", true, false, false, "MYLOG"},
    {"C:\\LOGS\\MYLOG/C", false, true, false, "C:\\LOGS\\MYLOG"},
    // A path with "/" is a name, not a row of switches ("/MNT" holds "/M").
    {"/mnt/logs/mylog", false, false, false, "/MNT/LOGS/MYLOG"},
    {"/mnt/logs/mylog/m", true, false, false, "/MNT/LOGS/MYLOG"},
    // Linux paths load the logbook they name; a last part of one letter other than M or C
    // stays part of the path.
    {"/home/op/logs/MYLOG", false, false, false, "/HOME/OP/LOGS/MYLOG"},
    {"/home/op/logs/MYLOG /C", false, true, false, "/HOME/OP/LOGS/MYLOG"},
    {"logs/b", false, false, false, "LOGS/B"},
    // The name is the tail before the first switch: one that begins with a switch has none.
    {"/C mylog", false, true, false, ""},
    {"/M MYLOG /C", true, true, false, ""},
    {"MYLOG/C OTHER", false, true, false, "MYLOG"},
    // The tail is one string: blanks inside the name stay as they were typed.
    {"two  sp/test", false, false, false, "TWO  SP/TEST"},
    {"  two   sp  /m", true, false, false, "TWO   SP"},
};

TEST(CommandLineTest, ReadsNameAndSwitches) {
  for (const TailCase& c : kTails) {
    SCOPED_TRACE(std::string("tail \"") + c.tail + "\"");
    const CommandLine line = ParseCommandLine(c.tail);
    EXPECT_EQ(line.monochrome, c.monochrome);
    EXPECT_EQ(line.contest, c.contest);
    EXPECT_EQ(line.contestLogbook, c.contestLogbook);
    EXPECT_EQ(line.logbookName, c.name);
    EXPECT_EQ(line.nameGiven, std::string(c.name) != "");
  }
}

TEST(CommandLineTest, UnknownSwitchesAndOptionsAreReported) {
  struct ErrorCase {
    const char* tail;
    const char* error;
  } cases[] = {
      {"/x", "unknown switch /X"},
      {"/XYZ", "unknown switch /XYZ"},
      {"/", "unknown switch /"},
      {"MYLOG /M/Q", "unknown switch /Q"},
      {"/M /x /y", "unknown switch /X"},
      {"--frobnicate", "unknown option --FROBNICATE"},
      {"MYLOG --x", "unknown option --X"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.tail);
    EXPECT_EQ(ParseCommandLine(c.tail).error, c.error);
  }
  for (const TailCase& c : kTails) EXPECT_EQ(ParseCommandLine(c.tail).error, "") << c.tail;
}

TEST(CommandLineTest, TailJoinsArgumentsInUpperCase) {
  const char* argv[] = {"log-wbl", "mylog", "/m"};
  EXPECT_EQ(CommandTail(3, argv), "MYLOG /M");
  const char* none[] = {"log-wbl"};
  EXPECT_EQ(CommandTail(1, none), "");
  const char* spaced[] = {"log-wbl", "two  sp/test"};
  EXPECT_EQ(CommandTail(2, spaced), "TWO  SP/TEST");
}

}  // namespace
