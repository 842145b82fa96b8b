// SPDX-License-Identifier: MIT
// Starting and ending the backend: the terminal is put in program mode at start and left
// clean at the end, also when the program is killed by a signal.
#pragma once
#include <string>

namespace platform {

void PlatformStart();
void PlatformStop();

// For a run of the command-line options (ADIF export and import), which use no terminal:
// past a file-size limit a write then fails with an error instead of ending the process
// with a temporary file left behind.
void PlatformStartCommandLine();

// The program ends, as on a hang-up, when the process that started it ends (its parent is
// gone, and with it whoever would answer its questions). The program's name leads its
// messages on the terminal ("dupe-wbl: needs a terminal").
void PlatformEndWithParent();
void PlatformSetName(const std::string& name);

// Hands the terminal back to the normal mode for a child program, and takes it again.
void PlatformSuspend();
void PlatformResume();

// Ends the program with a message on a restored terminal.
[[noreturn]] void PlatformFatal(const std::string& message);

}  // namespace platform
