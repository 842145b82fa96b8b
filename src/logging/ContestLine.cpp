// SPDX-License-Identifier: MIT
// The contest QSO line for the printer and its retry on a printer fault.
#include "logging/ContestLine.h"

#include "logstore/DateTime.h"
#include "print/PrinterDevice.h"
#include "screen/Choosers.h"
#include "setup/ContestSettings.h"

namespace {

// With the four-character time, two blanks and the slash, the widths add up to the full line: 4 +
// 1 + 4 + 1 + 3 + 1 + 12 + 14 + 22 = 62.
constexpr int kFrequencyWidth = 4;
constexpr int kModeWidth = 3;
constexpr int kCallWidth = 12;
constexpr int kSentWidth = 14;
constexpr int kRcvdWidth = 22;

}  // namespace

std::string ContestLine(const LogRecord& rec, int serial) {
  std::string sent = RightTrim(rec.reportSent);
  // A negative serial brings its own minus sign as separator: "599" with 7 gives "599 7", with -7
  // "599-7".
  if (serial != 0) sent += (serial < 0 ? "" : " ") + std::to_string(serial);
  std::string rcvd = RightTrim(rec.reportRcvd) + "-" + rec.city;
  return FitField(FormatDateTime(rec.startTime, "hhmm"), 4) + " " +
         FitField(rec.frequency, kFrequencyWidth) + "/" + FitField(rec.mode, kModeWidth) + " " +
         FitField(rec.callsign, kCallWidth) + FitField(sent, kSentWidth) +
         FitField(rcvd, kRcvdWidth);
}

void PrintContestLine(const LogRecord& rec, int serial) {
  std::string line = ContestLine(rec, serial);
  // The text is built once, so each retry sends the same line; the loop ends on success or on a
  // no.
  while (!PrinterLine(line)) {
    bool again = false;
    AskYesNo(" Printer OK", 10, 27, again);
    if (!again) {
      Contest().printerOn = false;
      return;
    }
  }
}
