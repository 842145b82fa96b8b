// SPDX-License-Identifier: MIT
// dupe-wbl's command line: log-wbl starts it with none; by hand it answers --help and
// --version, and refuses anything else instead of running an old hand-off's job.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// Exit status of a wrong command line.
constexpr int kDupeBadUsage = 2;

// The arguments (without the program name): -1 when the job is to run (no arguments, or
// --merge with the logbooks of the group's other positions, put in `mergeLogs`), else the exit
// status after the answer on `out` or the refusal with the usage on `err`.
int RunDupeOptions(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   std::vector<std::string>& mergeLogs);
