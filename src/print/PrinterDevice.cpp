// SPDX-License-Identifier: MIT
// Output to the printer device, one open-write-close per piece so nothing is left half sent.
#include "print/PrinterDevice.h"

#include "platform/Errors.h"
#include "platform/Printer.h"

char PrinterRuleChar(bool graphicsPrinter) { return graphicsPrinter ? '\xC4' : '-'; }

bool PrinterSend(const std::string& bytes) {
  if (!platform::PrinterOpen()) return false;
  bool ok = platform::PrinterWrite(bytes);
  return platform::PrinterClose() && ok;
}

bool PrinterLine(const std::string& line) { return PrinterSend(line + kPrinterLineEnd); }

void PrinterSendOrFail(const std::string& bytes) {
  if (!PrinterSend(bytes)) throw platform::ProgramError(platform::kErrPrinterFault);
}

void PrinterLineOrFail(const std::string& line) { PrinterSendOrFail(line + kPrinterLineEnd); }
