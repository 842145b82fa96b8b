// SPDX-License-Identifier: MIT
// The error trap's bookkeeping: the logging screen's field and kept entry, the lost radio
// and the message left for the main menu.
#include "core/ErrorTrap.h"
#include "state/ProgramState.h"
#include "state/Clock.h"
#include "logging/LoggingState.h"
#include "platform/Errors.h"
#include "radio/RadioState.h"
#include "serial/SerialDriver.h"

namespace {

constexpr size_t kDetailWidth = 64;  // the main menu's free row left of the clock

}  // namespace

std::string TrapMessage(int number) {
  switch (number) {
    case platform::kErrRadioNotReady: return "Radio I/O ERROR";
    case platform::kErrOutOfMemory: return "Not Enough Memory!";
    case platform::kErrPrinterFault: return "Printer Fault";
    case platform::kErrLogFull: return "Logbook FULL - QSO NOT saved";
    default: break;
  }
  // Numbers shown as text carry a leading blank in place of a plus sign.
  const std::string digits = std::to_string(number);
  return "Error Code" + (number < 0 ? digits : " " + digits);
}

void TrapError(int number) {
  Logging().fieldNo = 1;
  if (Clock().displayMode == kClockLogging) Logging().keepEntry = true;
  if (number == platform::kErrRadioNotReady) {
    // The link stops being polled; the logging frame offers the radio reset.
    Radio().enabled = false;
    Radio().lost = true;
  }
  Program().pendingMessage = TrapMessage(number);
  // A port that knows why it failed (no such device, a rigctld not running) says so.
  std::string fault = number == platform::kErrRadioNotReady && Radio().port >= 1
                          ? ComFault(Radio().port) : "";
  Program().pendingDetail = fault.substr(0, kDetailWidth);
}
