// SPDX-License-Identifier: MIT
// Shell quoting and where the program's files are found.
#include <gtest/gtest.h>
#include <cstdlib>
#include "platform/Process.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

// Checks that ShellQuote makes a value a single word the shell leaves alone, first against
// expected text and then by running a real shell. The other tests cover finding data files through
// LOGWBL_DATA and the paths of the program and the shell.
TEST(ShellQuote, ValuesBecomeOneInertWord) {
  struct Case {
    const char* value;
    // A quote inside the value closes the word, adds an escaped quote and opens the word again, so
    // it's becomes 'it'\''s'.
    const char* quoted;
  } cases[] = {
      {"W1XYZ", "'W1XYZ'"},
      {"W1XYZ;touch X", "'W1XYZ;touch X'"},
      {"it's", "'it'\\''s'"},
      {"''", "''\\'''\\'''"},
      {"$(rm -rf /) `id` \"x\"", "'$(rm -rf /) `id` \"x\"'"},
      {"", "''"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShellQuote(c.value), c.quoted) << c.value;
}

TEST(ShellQuote, TheShellGivesTheValueBackUnchanged) {
  TempDir dir;
  // Left unquoted, the semicolon would end printf and run touch, leaving the file X that is looked
  // for below.
  const std::string value = "W1XYZ;touch X 'q' $HOME `id`";
  std::string command = "printf %s " + ShellQuote(value) + " > out.txt";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(TempDir::Read("out.txt"), value);
  EXPECT_FALSE(TempDir::Exists("X")) << "nothing was run";
}

TEST(DataFilePath, EnvironmentDirectoryComesFirst) {
  TempDir dir;
  TempDir::Write("prefix.lib", "x");
  setenv("LOGWBL_DATA", dir.Path().c_str(), 1);
  // The name is asked for in capitals and found as the lower-case file.
  EXPECT_EQ(DataFilePath("PREFIX.LIB"), dir.Path() + "/prefix.lib");
  EXPECT_EQ(DataFilePath("NO-SUCH.LIB"), "");
  unsetenv("LOGWBL_DATA");
}

TEST(ExecutableDirectory, IsWhereTheTestProgramIs) {
  std::string dir = ExecutableDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir[0], '/');
  EXPECT_EQ(ShellPath(), "/bin/sh");
}

}  // namespace
