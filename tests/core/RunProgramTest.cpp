// SPDX-License-Identifier: MIT
// Running other programs: the shell menu's four choices, the screen around the run and the
// state restored afterwards.
#include <cstdlib>
#include "core/CoreTestSupport.h"
#include "core/MainMenu.h"
#include "core/RunProgram.h"
#include "core/StartUp.h"

namespace {

using platform::headless::ScriptExhausted;
using platform::headless::ShellCommands;

// The shell menu is reached by scripted keys through the main menu, or RunProgram is called
// directly to test a single run. Commands handed to the shell are collected in ShellCommands(),
// where the tests compare them. A run ends by asking for a key, so a blank has to be queued for
// it; without one the run ends in ScriptExhausted. Tests that need a callsign put it into the
// entry buffer before the command is built.
class RunProgramTest : public CoreTest {
 protected:
  // From the main menu's start position to "RUN another PROGRAM or DOS" and into the menu.
  static void OpenShellMenu() {
    // From 3,15 to 43,15. This only queues the keys, so it must come before the run that uses
    // them.
    Right();
    Enter();
  }
};

TEST_F(RunProgramTest, ShellMenuShowsItsFourChoices) {
  OpenShellMenu();
  EXPECT_THROW(RunLogWbl("MYLOG"), ScriptExhausted);
  EXPECT_EQ(At(7, 39, 19), " <\x18\x19> Select SHELL ");
  EXPECT_EQ(At(10, 23, 12), "Run: RIG-WBL");
  // The menu shows the configured text with its placeholder unfilled; it is filled when the
  // command is run.
  EXPECT_EQ(At(12, 23, 14), "Run: DX-WBL %C");
  EXPECT_EQ(At(14, 23, 34), "Run another program or DOS command");
  EXPECT_EQ(At(16, 23, 9), "Go to DOS");
  // The colours are the reverse of the main menu's: here the choices are drawn highlighted and the
  // bar is the normal attribute. Column 22 is the cell just left of the text.
  EXPECT_EQ(platform::headless::AttrAt(10, 22), Attrs().normal) << "the bar";
  EXPECT_EQ(platform::headless::AttrAt(12, 22), Attrs().highlight);
}

struct ChoiceCase {
  int downs;            // from the first choice
  const char* typed;    // for the typed command
  const char* expected; // what the shell is given
};

// The configured DX-WBL %C gets the callsign in single quotes, the typed line is passed on
// unchanged, and an empty command stands for the interactive shell.
const ChoiceCase kChoices[] = {
    {0, "", "RIG-WBL"},
    {1, "", "DX-WBL 'W1XYZ'"},
    {2, "echo hello >out.txt", "echo hello >out.txt"},
    {3, "", ""},
};

TEST_F(RunProgramTest, EachChoiceRunsItsCommandAndTheMenuComesBack) {
  for (const ChoiceCase& c : kChoices) {
    SCOPED_TRACE(c.expected);
    // Has to come before the keys are queued. It also empties the list of commands, so each pass
    // can expect exactly one.
    platform::headless::Reset();
    Program() = ProgramState();
    Log() = LogStore();
    ResetEntryRecord();
    OpenShellMenu();
    for (int i = 0; i < c.downs; ++i) Down();
    Enter();
    // The third choice asks for a line of text, so it alone needs typing and a second Enter.
    if (c.downs == 2) {
      Type(c.typed);
      Enter();
    }
    Type(" ");   // the key asked for after the run
    // StartUp runs apart from the loop so that the callsign can be put into the entry buffer in
    // between.
    ASSERT_TRUE(StartUp("MYLOG"));
    Log().buffers[kEntryBuffer].callsign = FitField("W1XYZ", 12);
    EXPECT_THROW(MainMenuLoop(), ScriptExhausted);
    ASSERT_EQ(ShellCommands().size(), 1u);
    EXPECT_EQ(ShellCommands()[0], c.expected);
    EXPECT_EQ(At(15, 42, 26), "RUN another PROGRAM or DOS") << "the menu is back";
  }
}

TEST_F(RunProgramTest, EscLeavesTheShellMenuWithoutRunning) {
  OpenShellMenu();
  // The bar is moved first, so that Esc is tested away from the first choice.
  Down();
  Esc();
  EXPECT_THROW(RunLogWbl("MYLOG"), ScriptExhausted);
  EXPECT_TRUE(ShellCommands().empty());
  EXPECT_EQ(At(15, 42, 26), "RUN another PROGRAM or DOS");
}

TEST_F(RunProgramTest, EscOnTheTypedCommandRunsNothing) {
  OpenShellMenu();
  Down();
  Down();
  Enter();
  Type("rm -rf x");
  // Esc drops the text already typed; none of it may reach the shell.
  Esc();
  EXPECT_THROW(RunLogWbl("MYLOG"), ScriptExhausted);
  EXPECT_TRUE(ShellCommands().empty());
}

TEST_F(RunProgramTest, InteractiveShellShowsTheReturnLineAndAsksForAKey) {
  Radio().pollingSuspended = false;
  // No key is queued, so the prompt after the run throws; the command has been recorded by then.
  EXPECT_THROW(RunProgram(""), ScriptExhausted);
  ASSERT_EQ(ShellCommands().size(), 1u);
  EXPECT_EQ(ShellCommands()[0], "");
  EXPECT_EQ(At(1, 35, 32), " Type EXIT to return to LOG-WBL ");
  EXPECT_EQ(At(25, 68, 13), " HIT ANY KEY ");
  // These cells directly follow the return line, which ends in column 66.
  EXPECT_EQ(At(1, 67, 14), "              ") << "no expanded memory, no notice";
  EXPECT_EQ(EmsSwapPossible(), -1);
  // The flag must be put back while the exception passes through, not just on a normal return.
  EXPECT_FALSE(Radio().pollingSuspended) << "polling resumes even when the run is cut short";
}

TEST_F(RunProgramTest, CommandRunShowsNoReturnLineAndRestoresTheState) {
  const auto start = platform::CurrentDirectory();
  // The opposite start value to the test above: the run must restore what it found, not simply
  // switch polling on.
  Radio().pollingSuspended = true;   // a caller that suspended it keeps it suspended
  Type(" ");
  RunProgram("RIG-WBL");
  ASSERT_EQ(ShellCommands().size(), 1u);
  EXPECT_EQ(ShellCommands()[0], "RIG-WBL");
  // The return line belongs to the interactive shell; with a command its place stays blank.
  EXPECT_EQ(At(1, 35, 24), std::string(24, ' '));
  EXPECT_TRUE(Radio().pollingSuspended);
  EXPECT_EQ(platform::CurrentDirectory(), start);
}

// The shell checked is the one that would run: the user's $SHELL for "Go to DOS".
TEST_F(RunProgramTest, MissingShellIsReportedAndNotRun) {
  struct ShellCase {
    const char* userShell;
    const char* command;
    const char* message;   // at row 25, column 2; "" for none
  } cases[] = {
      {"/no/such/shell", "", "ERROR: /no/such/shell not found!"},
      {"/no/such/shell", "RIG-WBL", ""},   // a command runs with /bin/sh
      {"/bin/sh", "", ""},
  };
  const char* saved = std::getenv("SHELL");
  // Copied because setenv may invalidate the pointer from getenv. The pointer itself is kept just
  // to tell an unset variable from an empty one.
  const std::string savedShell = saved ? saved : "";
  for (const ShellCase& c : cases) {
    SCOPED_TRACE(std::string(c.userShell) + " / " + c.command);
    // Clears the screen and the commands of the previous case, so an old message or run cannot
    // satisfy the checks.
    platform::headless::Reset();
    setenv("SHELL", c.userShell, 1);
    Type(" ");
    RunProgram(c.command);
    const std::string message = c.message;
    if (message.empty()) {
      EXPECT_EQ(At(25, 2, 6), "      ");
      ASSERT_EQ(ShellCommands().size(), 1u);
      EXPECT_EQ(ShellCommands()[0], c.command);
    } else {
      EXPECT_EQ(At(25, 2, static_cast<int>(message.size())), message);
      EXPECT_TRUE(ShellCommands().empty());
    }
    // The key is asked for whether the shell ran or not, which leaves an error message readable.
    EXPECT_EQ(At(25, 68, 13), " HIT ANY KEY ");
  }
  // The environment is shared by the whole test process, so the value found, or its absence, is
  // put back for the tests that follow.
  if (saved) {
    setenv("SHELL", savedShell.c_str(), 1);
  } else {
    unsetenv("SHELL");
  }
}

TEST_F(RunProgramTest, PlaceholderInsideBackquotesIsNotRun) {
  Log().buffers[kEntryBuffer].callsign = FitField("W1XYZ", 12);
  // Needed although nothing runs: the refusal also waits for a key.
  Type(" ");
  RunProgram("DX-WBL `echo %C`");
  // The command is given up as a whole; neither the unfilled text nor a part of it goes to the
  // shell.
  EXPECT_TRUE(ShellCommands().empty());
  EXPECT_EQ(At(25, 2, 52), "ERROR: a placeholder inside ` ` cannot be filled in!");
  EXPECT_EQ(At(25, 68, 13), " HIT ANY KEY ");
}

}  // namespace
