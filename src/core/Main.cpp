// SPDX-License-Identifier: MIT
// Program entry of LOG-WBL: the options of the Linux command line, else the program itself.
#include <chrono>
#include <iostream>
#include <string>
#include <vector>
#include "core/CommandLine.h"
#include "core/ProgramOptions.h"
#include "core/StartUp.h"

namespace {

// The current UTC time as a date-time number (days since 30 December 1899).
double UtcNowDateTime() {
  constexpr double kUnixEpochDay = 25569;   // 1 January 1970
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
      std::chrono::system_clock::now().time_since_epoch()).count();
  return kUnixEpochDay + static_cast<double>(seconds) / 86400.0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (HasProgramOptions(args))
    return RunProgramOptions(args, std::cin, std::cout, std::cerr, UtcNowDateTime());
  return RunLogWbl(CommandTail(argc, argv));
}
