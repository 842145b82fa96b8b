// SPDX-License-Identifier: MIT
// The options of the Linux command line (--help, --version, --export-adif, --import-adif),
// run before any terminal is started. The program's own forms (LOGBOOK, /M, /C) pass on.
#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// True when the arguments (without the program name) hold an option of this kind: a word
// starting with "--", or "-h" or "-V".
bool HasProgramOptions(const std::vector<std::string>& args);

// Carries out the options: 0 done, 1 a logbook or file could not be used or records were
// refused, 2 a wrong command line (with the usage line on `err`). "-" as a file is `in` or
// `out`. `utcNow` stamps an export, as a date-time.
int RunProgramOptions(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                      std::ostream& err, double utcNow);

// The usage line.
std::string UsageLine();
