// SPDX-License-Identifier: MIT
// The command line: the logbook name and the "/M" and "/C" switches.
#pragma once
#include <string>

struct CommandLine {
  bool monochrome = false;     // "/M"
  bool contest = false;        // "/C"
  bool contestLogbook = false; // the tail was exactly "/C": load the contest logbook
  std::string logbookName;     // upper case; "" when none was named
  bool nameGiven = false;
};

// The program's arguments as one command tail, words separated by blanks, upper case.
std::string CommandTail(int argc, const char* const* argv);

// Reads a command tail. A switch is "/M" or "/C" ending a word (several may follow each
// other, as in MYLOG/M/C); the rest of the words is the logbook name, so that a name may be
// a path with "/" in it.
CommandLine ParseCommandLine(const std::string& tail);
