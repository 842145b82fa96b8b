// SPDX-License-Identifier: MIT
// One command to the radio and its reply: the CTS check, the reply deadline and the counting
// of error replies, which reopens the link whenever the count changes.
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "radio/RadioLink.h"
#include "radio/RadioState.h"
#include "serial/SerialDriver.h"

namespace {

constexpr int kReplyMs = 250;
constexpr int kTuningReplyMs = 150;
constexpr int kErrorRepliesShown = 5;  // more than this many in a row show "-?-?-"

}  // namespace

std::string RadioCommand(const std::string& command) {
  RadioState& radio = Radio();
  if (!radio.enabled) return "";
  int status = 0;
  int line = 0;
  int modem = 0;
  ComLineStatus(radio.port, line, modem, status);
  if (!(modem & kModemCts)) throw platform::ProgramError(platform::kErrRadioNotReady);
  // Everything waiting is stale; one read takes at most half the ring, so a full ring needs
  // two, or its second half would be taken as the reply.
  for (int i = 0; i < kComRingSize / kComReadLimit; ++i)
    if (ComRead(radio.port, kComReadLimit, status).empty()) break;
  ComWrite(radio.port, command + ";", status);
  int64_t deadline = platform::MonotonicMs() + (radio.tuning ? kTuningReplyMs : kReplyMs);
  int position = 0;
  for (;;) {
    position = ComFindChar(radio.port, ';', status);
    int64_t left = deadline - platform::MonotonicMs();
    if (position >= 2 || left < 0) break;
    // The port's I/O thread ends the wait when bytes come in; nothing is looked at before.
    platform::IdleWait(static_cast<int>(left) + 1);
  }
  std::string reply = position >= 2 ? ComRead(radio.port, position, status) : "";
  if (reply.find_first_of("?E") != std::string::npos) {
    if (++radio.errorCount > kErrorRepliesShown) radio.vfoText = "-?-?-";
  } else {
    radio.errorCount = 0;
  }
  if (radio.errorCount != radio.lastErrorCount && radio.modelNumber != 0) {
    radio.lastErrorCount = radio.errorCount;
    RadioInit();
  }
  return reply;
}
