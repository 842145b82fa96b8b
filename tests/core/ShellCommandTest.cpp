// SPDX-License-Identifier: MIT
// Filling %C, %F and %T of a program name from the QSO being entered.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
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
    // The user's own quotes around a placeholder are dropped, a quote opened earlier is
    // closed, a backslash at the cut is dropped: the value stays one quoted word.
    {"./prog '%C'", "W1XYZ", "", "", "./prog 'W1XYZ'"},
    {"./prog \"%C\"", "W1XYZ", "", "", "./prog 'W1XYZ'"},
    {"./prog \"call: %C\"", "W1XYZ", "", "", "./prog \"call: \"'W1XYZ'"},
    {"./prog 'call %F'", "W1XYZ", "14.025", "", "./prog 'call ''14.025'"},
    {"./prog \\%C", "W1XYZ", "", "", "./prog 'W1XYZ'"},
    {"./prog \"a\\%C\"", "W1XYZ", "", "", "./prog \"a\"'W1XYZ'"},
    {"./prog 'a'\"b\" %C", "W1XYZ", "", "", "./prog 'a'\"b\" 'W1XYZ'"},
    {"./prog \"it's\" %C", "W1XYZ", "", "", "./prog \"it's\" 'W1XYZ'"},
    {"./prog \\' %C", "W1XYZ", "", "", "./prog \\' 'W1XYZ'"},
};

TEST(ShellCommandTest, FillsPlaceholdersInFixedOrder) {
  for (const PlaceholderCase& c : kCases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(BuildShellCommand(c.command, Entry(c.call, c.freq, c.custom)), c.expected);
  }
}

TEST(ShellCommandTest, PlaceholderInsideBackquotesIsRefused) {
  for (const char* command : {"./prog `echo %C`", "./prog \"`echo %C\"", "`%C`"}) {
    EXPECT_EQ(BuildShellCommand(command, Entry("W1XYZ", "", "")), std::nullopt) << command;
  }
  EXPECT_EQ(BuildShellCommand("./prog `date` %C", Entry("W1XYZ", "", "")),
            "./prog `date` 'W1XYZ'");
}

// Runs the command through /bin/sh and gives back what it printed.
std::string ShellOutput(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "<no shell>";
  char buffer[256] = {};
  std::string output;
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  pclose(pipe);
  return output;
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
    const std::string command = *BuildShellCommand("set -- %C", rec) + "; echo $#; echo \"$1\"";
    EXPECT_EQ(ShellOutput(command), "1\n" + call + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
  }
  std::filesystem::remove_all(dir);
}

// Placeholders the user put inside quotes of their own, with callsigns that would close
// those quotes: the program still gets the callsign as one argument and nothing else runs.
TEST(ShellCommandTest, HostileCallsignInsideTheUsersQuotesStaysOneWord) {
  const auto dir = std::filesystem::temp_directory_path() / "core-shellcommand-quotes-test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string marker = (dir / "PWNED").string();
  struct QuotedCase {
    std::string command;   // the configured program name, run as "set -- ..."
    std::string call;
    std::string firstArgument;
  } cases[] = {
      {"set -- '%C'", "X;touch " + marker + ";#", "X;touch " + marker + ";#"},
      {"set -- \"%C\"", "X;touch " + marker + ";#", "X;touch " + marker + ";#"},
      {"set -- \"%C\"", "X\";touch " + marker + ";\"", "X\";touch " + marker + ";\""},
      {"set -- 'call %C'", "X';touch " + marker + ";'", "call X';touch " + marker + ";'"},
      {"set -- \"call \\%C\"", "X;touch " + marker, "call X;touch " + marker},
      {"set -- \\%C", "';touch " + marker + ";'", "';touch " + marker + ";'"},
      {"set -- \"$HOME %C", "$(touch " + marker + ")", "$HOME $(touch " + marker + ")"},
  };
  for (const QuotedCase& c : cases) {
    SCOPED_TRACE(c.command + " with " + c.call);
    LogRecord rec;
    rec.callsign = c.call;
    const auto command = BuildShellCommand(c.command, rec);
    ASSERT_TRUE(command.has_value());
    const std::string output = ShellOutput(*command + "; echo $#; printf '%s\\n' \"$1\"");
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    std::string expected = c.firstArgument;
    if (expected.rfind("$HOME", 0) == 0) expected = home + expected.substr(5);
    EXPECT_EQ(output, "1\n" + expected + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
