// SPDX-License-Identifier: MIT
// The real printer device behind "LPT1:": a file or device appended to, or a command fed
// through a pipe.
#pragma once
#include <string>

namespace platform::printer {

// LOGWBL_PRINTER, or the file LPT1.PRN in the current directory.
std::string Target();

bool DeviceOpen(const std::string& target);
bool DeviceWrite(const std::string& bytes);
// False when closing failed or the printer command did not end with status 0.
bool DeviceClose();

}  // namespace platform::printer
