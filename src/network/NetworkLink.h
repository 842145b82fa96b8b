// SPDX-License-Identifier: MIT
// The station's place in a multi-station group (LOGWBL_NETWORK, LOGWBL_STATION): every change
// of the loaded logbook published at once as retained QSO topics, the other positions' QSOs
// merged into the group log in memory, presence and talk. Saving never waits for the broker:
// what changed while it was away is published when it is back.
#pragma once
#include <cstdint>
#include <string>

// Reads the settings and starts the client; false with the reason when they are wrong. Without
// LOGWBL_NETWORK nothing starts and it returns true.
bool NetworkStart(std::string& error);
// Starts with explicit values (tests).
bool NetworkStartWith(const std::string& url, const std::string& station, std::string& error);
void NetworkStop();
bool NetworkRunning();

// The work on the program's thread: takes what arrived into the group log, publishes what
// changed, shows the status line on the logging screen. Run at the idle points.
void ServiceNetwork();

// The logbook's change listener (record n written, 0: all records read or replaced).
void NetworkLogChanged(int32_t record);

// Sends a one-line message to every position of the group; false when not connected.
bool NetworkTalk(const std::string& text);

struct NetworkStatus {
  std::string group;
  std::string station;
  bool connected = false;
  int positions = 0;          // present now, this one included
  uint64_t dropped = 0;       // messages that were no valid QSO, presence or talk
  std::string lastTalk;       // "NAME: text"
};
NetworkStatus NetworkStatusNow();

// "NET GROUP: 3 positions" or "NET GROUP: network down"; "" without a network.
std::string NetworkStatusText();
