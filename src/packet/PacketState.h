// SPDX-License-Identifier: MIT
// State of the TNC parts kept for the whole run: the spot list and its line accumulator, the
// monitor's Scroll Lock state and cursor, and what the TNC terminal keeps between visits.
#pragma once
#include <cstdint>
#include <string>
#include "packet/TelnetFilter.h"

constexpr int kSpotSlots = 10;
constexpr int kSpotLength = 58;

struct PacketState {
  std::string spots[kSpotSlots] = {};  // slot 1 oldest .. slot `spotCount` newest
  std::string spotKhz[kSpotSlots] = {};  // each slot's frequency in kHz, as long as it is
  int spotCount = 0;                   // slots in use, 0-10
  std::string accumulator;             // received text not yet cut into spot lines

  int links = 0;                       // connections of the TNC port seen so far
  bool linked = false;                 // the TNC port was connected when last looked at
  TelnetParser telnet;                 // a stream's telnet commands, per connection
  bool loginSent = false;              // the callsign went to this connection's prompt
  std::string promptTail;              // the end of the text last read, for split prompts

  bool lastScrollLock = false;         // the monitor's last Scroll Lock state
  int monitorRow = 20;                 // window 1's saved cursor
  int monitorCol = 1;
  bool monitorSuspended = false;       // set while a shell or an overlay owns the screen

  std::string terminalTop = std::string(880, ' ');     // rows 2-12 of the TNC terminal
  std::string terminalBottom = std::string(960, ' ');  // rows 13-24
  int terminalRow = 2;                 // window 2's saved cursor
  int terminalCol = 1;
  bool printerEcho = false;
  std::string transferName = "DOWNLOAD.TXT";
};

PacketState& Packet();

// Holds the TNC monitor back while a window of its own owns the logging screen's message
// area; the monitor's former state comes back however the window ends.
struct MonitorHold {
  bool wasSuspended = Packet().monitorSuspended;
  MonitorHold() { Packet().monitorSuspended = true; }
  ~MonitorHold() { Packet().monitorSuspended = wasSuspended; }
  MonitorHold(const MonitorHold&) = delete;
  MonitorHold& operator=(const MonitorHold&) = delete;
};

// Fills the slots never used with NUL characters (the spot list as the window expects it).
void EnsureSpotList();
