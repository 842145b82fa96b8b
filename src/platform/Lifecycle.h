// SPDX-License-Identifier: MIT
// Starting and ending the backend: the terminal is put in program mode at start and left
// clean at the end, also when the program is killed by a signal.
#pragma once
#include <string>

namespace platform {

void PlatformStart();
void PlatformStop();

// Hands the terminal back to the normal mode for a child program, and takes it again.
void PlatformSuspend();
void PlatformResume();

// Ends the program with a message on a restored terminal.
[[noreturn]] void PlatformFatal(const std::string& message);

}  // namespace platform
