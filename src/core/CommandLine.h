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
  std::string error;           // what is wrong with the tail ("" when nothing is)
};

// The program's arguments as one command tail, separated by one blank, upper case; blanks
// inside an argument stay as they are.
std::string CommandTail(int argc, const char* const* argv);

// Reads a command tail:
// - a switch is "/" and one letter: a word of switches alone ("/M", "/C", "/M/C") or
//   switches that end a word ("MYLOG/C", "MYLOG/M/C"); letters other than M and C in a word
//   of switches are an unknown switch, and so is any other word of a "/" and no second "/"
//   ("/X", "/XYZ");
// - a word that begins with "/" and holds a second "/" is a path ("/HOME/OP/LOGS/MYLOG");
// - the logbook name is the tail before its first switch, as it stands (inner blanks kept);
//   a tail that begins with a switch names no logbook;
// - a word that begins with "--" is an option of the program's other form, never a name.
CommandLine ParseCommandLine(const std::string& tail);
