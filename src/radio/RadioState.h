// SPDX-License-Identifier: MIT
// What the program knows of the transceiver: identity, flags, frequency, VFOs and mode, and
// the panel's own items (redraw and VFO-line flags, tuning step and burst).
#pragma once
#include <cstdint>
#include <string>

struct RadioState {
  int port = 0;                  // configured radio port, 0 when no radio
  bool enabled = false;          // the link is in use and polled
  bool lost = false;             // error 45 disabled it; F6 re-enables ("<F6>  = Reset ")
  bool pollingSuspended = false; // a multi-command operation or a child program owns the link
  bool tuning = false;           // a tuning step is sent: the shorter reply time-out
  int modelNumber = 0;           // 0 until identified
  std::string name = "Radio";    // the model name
  bool newCommandSet = false;    // "FR"/"FT" instead of "FN"/"SP" (model 8 and above)
  bool wholeFrequency = false;   // the port's frequency field holds every MHz digit (hamlib)
  bool stale = false;            // the port's last reading of the rig is some seconds old
  std::string frequencyDigits;   // 11 digits in Hz from the status reply
  std::string otherDigits;       // the VFO that is not active
  std::string frequencyText;     // e.g. 14.025.00
  std::string vfoAText;
  std::string vfoBText;
  std::string functionDigit;     // "0" VFO A, "1" VFO B, "2" memory
  std::string vfoText;           // "VFO A", "VFO B" or "-?-?-"
  std::string modeDigit;
  std::string modeName;          // "LSB" ... "CWN"
  std::string splitDigit;
  int onAirCount = 0;            // "ON AIR" while above 0
  int errorCount = 0;            // error replies in a row
  int lastErrorCount = 0;        // the count at the last re-initialisation

  bool panelDue = false;         // box, title and key lines of the panel must be drawn again
  bool vfoLines = true;          // the tune and VFO lines are shown (not while one is typed)
  float tuneStep = 0;            // MHz: 0 until the first tuning key
  int64_t lastTuneMs = 0;        // when the last tuning key came
  int burstCount = 0;            // 100 Hz steps in the current burst
};

RadioState& Radio();
