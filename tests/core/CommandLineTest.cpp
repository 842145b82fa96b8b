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

TEST(CommandLineTest, TailJoinsArgumentsInUpperCase) {
  const char* argv[] = {"log-wbl", "mylog", "/m"};
  EXPECT_EQ(CommandTail(3, argv), "MYLOG /M");
  const char* none[] = {"log-wbl"};
  EXPECT_EQ(CommandTail(1, none), "");
}

}  // namespace
