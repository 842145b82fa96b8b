// SPDX-License-Identifier: MIT
// The printer output channel: one open device for the whole run, not one per piece, so that a
// piped printer command receives the run as one job.
#include "print/PrintChannel.h"

#include "platform/Errors.h"
#include "platform/Printer.h"

namespace {

bool channelOpen = false;

void Fault() {
  PrintChannelClose();
  throw platform::ProgramError(platform::kErrPrinterFault);
}

}  // namespace

void PrintChannelWrite(const std::string& bytes) {
  if (!channelOpen) {
    if (!platform::PrinterOpen()) Fault();
    channelOpen = true;
  }
  if (!platform::PrinterWrite(bytes)) Fault();
}

bool PrintChannelClose() {
  if (!channelOpen) return true;
  channelOpen = false;
  return platform::PrinterClose();
}

void PrintChannelFinish() {
  // A printer command learns its fate only at the end: one that failed or died lost the run.
  if (!PrintChannelClose()) throw platform::ProgramError(platform::kErrPrinterFault);
}
