// SPDX-License-Identifier: MIT
// Logbook name rules: the default name of the prompt, dropping an extension, splitting the
// file name into directory and file, and checking what exists.
#pragma once
#include <string>

// The default name: the contest logbook in contest mode; else the last loaded name once a
// logbook is loaded or named; else the configured name, or the year + "LOG" when it is blank.
std::string DefaultLogbookName();

// The year as four digits followed by "LOG" (for example 2026LOG).
std::string YearlyLogbookName(int year);

// Drops an extension: everything from the first "." of the last path component on.
std::string DropExtension(const std::string& name);

struct LogbookPath {
  std::string directory;   // "" when none was given
  char separator = '\\';   // the separator found ("\" or "/")
  std::string file;        // the file name with ".LOG", blanks removed
  std::string logbookName; // directory, separator and file without ".LOG"
  std::string FullName() const { return directory.empty() ? file : directory + separator + file; }
};

// Forms the ".LOG" name and splits it at the last separator found at position 4 or later.
LogbookPath SplitLogbookName(const std::string& name);

// 0 the file exists; 1 the directory exists (or none was given) but the file does not;
// 2 the directory given does not exist; any other value an error number. Never throws.
int CheckLogbookPath(const LogbookPath& path);
