// SPDX-License-Identifier: MIT
// Running another program: the terminal is handed to the child and taken back afterwards.
#pragma once
#include <string>

namespace platform {

// Runs "/bin/sh -c command", or the user's $SHELL interactively for an empty command, with the
// terminal in its normal mode; returns the exit status (-1 when it could not be started).
int RunShellCommand(const std::string& command);

// The value as one shell word: 'W1XYZ;touch X' -> 'W1XYZ;touch X' in single quotes.
std::string ShellQuote(const std::string& value);

// Path of the shell that stands where COMMAND.COM stands: the one that runs commands.
std::string ShellPath();

// The shell an empty command starts: the user's $SHELL, else the command shell.
std::string InteractiveShellPath();

// Directory of the running executable (to find dupe-wbl and the data files beside it).
std::string ExecutableDirectory();

// Where the shipped reference files are: LOGWBL_DATA (environment), then beside the
// executable's ../share/log-wbl, the install data directory and the source tree's data/.
// The first of these that holds the file (name found case-insensitively); "" when none does.
std::string DataFilePath(const std::string& name);

}  // namespace platform
