// SPDX-License-Identifier: MIT
// The real printer device behind "LPT1:": a file or device appended to, or a command fed
// through a pipe.
#pragma once
#include <string>

namespace platform::printer {

// The stall limit in milliseconds from the text of LOGWBL_PRINTER_TIMEOUT: whole seconds from
// 1 to 3600; anything else (unset, empty, not a number) gives the usual 30 s.
int StallLimitMs(const char* seconds);

// LOGWBL_PRINTER, or the file LPT1.PRN in the current directory.
std::string Target();

bool DeviceOpen(const std::string& target);
// False when the printer took nothing for the stall limit, or failed.
bool DeviceWrite(const std::string& bytes);
// False when closing failed or the printer command did not end with status 0 (one that has
// not ended within the stall limit after its input was closed is killed).
bool DeviceClose();
// How long the printer may take nothing before it counts as faulty (30 s, or
// LOGWBL_PRINTER_TIMEOUT).
void SetStallLimit(int milliseconds);

}  // namespace platform::printer
