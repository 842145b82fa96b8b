// SPDX-License-Identifier: MIT
// Filling %C, %F and %T of a program name from the QSO being entered.
#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include "core/ShellCommand.h"

namespace {

LogRecord Entry(const std::string& call, const std::string& freq, const std::string& custom) {
  LogRecord rec;
  rec.callsign = FitField(call, 12);
  rec.frequency = FitField(freq, 9);
  rec.custom = FitField(custom, 12);
  return rec;
}

struct PlaceholderCase {
  const char* command;
  const char* call;
  const char* freq;
  const char* custom;
  const char* expected;
};

const PlaceholderCase kCases[] = {
    {"RIG-WBL", "W1XYZ", "14.025", "", "RIG-WBL"},
    {"DX-WBL %C", "W1XYZ", "14.025", "", "DX-WBL 'W1XYZ'"},
    // Callsign, then frequency, whatever their order in the command, with no blank between.
    {"PROG %F %C", "W1XYZ", "14.025", "", "PROG 'W1XYZ''14.025'"},
    {"PROG %T %F %C", "W1XYZ", "14.025", "NR 5", "PROG 'W1XYZ''14.025''NR 5'"},
    // Lower case is no placeholder, but the command is still cut at the "%".
    {"PROG %c -x", "W1XYZ", "14.025", "", "PROG "},
    {"A%B %C", "W1XYZ", "", "", "A'W1XYZ'"},
    {"X %C %C", "W1XYZ", "", "", "X 'W1XYZ'"},
    // An empty value adds nothing.
    {"DX-WBL %C", "", "14.025", "", "DX-WBL "},
};

TEST(ShellCommandTest, FillsPlaceholdersInFixedOrder) {
  for (const PlaceholderCase& c : kCases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(BuildShellCommand(c.command, Entry(c.call, c.freq, c.custom)), c.expected);
  }
}

// The shell itself is the judge of what a command does: a callsign carrying shell syntax
// must reach the program as one argument and run nothing else.
TEST(ShellCommandTest, HostileCallsignStaysOneWord) {
  const auto dir = std::filesystem::temp_directory_path() / "core-shellcommand-test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string marker = (dir / "X").string();
  const std::string hostile[] = {"W1XYZ;touch " + marker, "$(touch " + marker + ")",
                                 "`touch " + marker + "`", "W1'X|touch " + marker};
  for (const std::string& call : hostile) {
    SCOPED_TRACE(call);
    LogRecord rec;
    rec.callsign = call;   // longer than the field on purpose: nothing may be cut into syntax
    const std::string command = BuildShellCommand("set -- %C", rec) + "; echo $#; echo \"$1\"";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[256] = {};
    std::string output;
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
    EXPECT_EQ(output, "1\n" + call + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
