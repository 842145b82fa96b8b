// SPDX-License-Identifier: MIT
// What the program knows of the transceiver: identity, flags, frequency, VFO and mode.
#pragma once
#include <string>

struct RadioState {
  std::string name;              // the radio's identity, e.g. "TS-440"
  bool enabled = false;          // the link is up and polled
  bool lost = false;             // the link was lost: the logging frame offers "<F6>  = Reset "
  bool pollingSuspended = false; // a multi-command operation or a child program is running
  std::string frequencyDigits;   // the radio's 11-digit hertz form
  std::string frequencyText;     // MHz.kkk.hh
  std::string vfoText;
  std::string modeDigit;
  std::string splitDigit;
  int onAirCount = 0;
  bool panelDue = false;         // the panel's frequency lines are due for redrawing
};

RadioState& Radio();
