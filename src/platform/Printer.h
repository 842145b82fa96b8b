// SPDX-License-Identifier: MIT
// The device "LPT1:": LOGWBL_PRINTER names a path (appended to) or "|command" (piped);
// the default is the file LPT1.PRN in the current directory. Bytes go out unchanged.
#pragma once
#include <string>

namespace platform {

// False when the printer cannot be opened or written (the device fault, error 25).
bool PrinterOpen();
bool PrinterWrite(const std::string& bytes);
// False when the output did not reach the printer in full (a command that failed or died).
bool PrinterClose();

}  // namespace platform
