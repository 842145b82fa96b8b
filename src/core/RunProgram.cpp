// SPDX-License-Identifier: MIT
// Running another program: the screen is handed over in plain light grey on black, the shell
// runs the command, and afterwards the user is asked for a key before the caller repaints.
#include "core/RunProgram.h"
#include "state/ProgramState.h"
#include "core/ShellCommand.h"
#include "logstore/LogStore.h"
#include "packet/PacketState.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "radio/RadioLink.h"
#include "radio/RadioState.h"
#include "screen/Attributes.h"
#include "screen/Choosers.h"
#include "screen/Mouse.h"
#include "screen/Video.h"
#include "setupscreen/LoadConfig.h"

namespace {

const char* const kTypeExit = " Type EXIT to return to ";
const char* const kEmsInUse = " (EMS in Use) ";
const char* const kUnsafePlaceholder = "ERROR: a placeholder inside ` ` cannot be filled in!";

// Whatever way the run ends, the radio is polled and the TNC monitored again as before and
// the program is back in its own directory.
struct RunGuard {
  bool wasSuspended = Radio().pollingSuspended;
  std::string directory = platform::CurrentDirectory();
  MonitorHold monitor;
  RunGuard() { Radio().pollingSuspended = true; }
  ~RunGuard() {
    platform::ChangeDirectory(directory);
    Radio().pollingSuspended = wasSuspended;
  }
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;
};

}  // namespace

int EmsSwapPossible() { return -1; }

void RunProgram(const std::string& command) {
  RunGuard guard;
  SetBorderColour(0);
  ClearScreen(MakeAttr(7, 0));
  if (command.empty()) PrintAt(kTypeExit + kProgramName + " ", 1, 35, Attrs().normal);

  // The shell that will run: the user's own for an interactive one.
  const std::string shell =
      command.empty() ? platform::InteractiveShellPath() : platform::ShellPath();
  const bool shellFound = platform::PathKindOf(shell) == platform::PathKind::File;
  if (!shellFound) PrintAt("ERROR: " + shell + " not found!", 25, 2, 0);

  const auto line = BuildShellCommand(command, Log().buffers[kEntryBuffer]);
  if (!line) PrintAt(kUnsafePlaceholder, 25, 2, 0);
  if (EmsSwapPossible() == 0) PrintAt(kEmsInUse, 1, 67, Attrs().normal);
  if (shellFound && line) platform::RunShellCommand(*line);

  HitAnyKey(25, 68);
  ComputeScreenAttributes();
  MouseReset();
  RadioInit();
}
