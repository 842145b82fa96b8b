// SPDX-License-Identifier: MIT
// What every printout expects of the printer "LPT1:": CR LF line ends, the page end, the
// double-width sequence and the rule character; line and page output over platform/Printer.h.
#pragma once
#include <string>

inline const std::string kPrinterLineEnd = "\r\n";
inline const std::string kPrinterPageEnd = "\f\r\n";
inline const std::string kDoubleWidthOn = "\x1BW1";
inline const std::string kDoubleWidthOff = "\x1BW0";

// The rule character: CP437 0xC4 on a graphics printer, "-" on a standard one.
char PrinterRuleChar(bool graphicsPrinter);

// Sends text as it is; false on a printer fault (the caller handles it).
bool PrinterSend(const std::string& bytes);
// Sends a line and its line end; false on a printer fault.
bool PrinterLine(const std::string& line);

// The same, but a fault throws ProgramError 25 ("Printer Fault" from the error trap).
void PrinterSendOrFail(const std::string& bytes);
void PrinterLineOrFail(const std::string& line);
