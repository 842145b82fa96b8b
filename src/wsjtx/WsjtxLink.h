// SPDX-License-Identifier: MIT
// The WSJT-X/JTDX link: a UDP port (LOGWBL_WSJTX=[HOST:]PORT) read on a thread of its own,
// which keeps the logged QSOs in arrival order and the latest status for the program's
// thread, drops anything that is no message and counts it.
#pragma once
#include <cstdint>
#include <string>
#include "wsjtx/WsjtxMessage.h"

// How many QSOs may wait for the logbook; past that the newest are dropped and counted, so a
// flood of datagrams cannot grow memory without limit.
constexpr size_t kMostWaitingQsos = 4096;

struct WsjtxCounts {
  uint64_t received = 0;   // datagrams
  uint64_t dropped = 0;    // not messages, or of types the program does not use
  std::string lastDrop;    // the reason for the last one dropped
};

// Reads LOGWBL_WSJTX and opens the port; false with the reason when the setting is wrong or
// the port cannot be opened. Without the setting nothing is opened and it returns true.
bool WsjtxStart(std::string& error);
// Opens the port on an explicit address (tests); the port bound is returned in boundPort.
bool WsjtxStartOn(const std::string& host, int port, std::string& error, int* boundPort = nullptr);
void WsjtxStop();
bool WsjtxRunning();

// The oldest QSO message waiting, left in place; false when none waits.
bool WsjtxPeekQso(WsjtxMessage& message);
void WsjtxPopQso();
size_t WsjtxWaitingQsos();

// The latest Status since the last call, or a Close (closed = true); false when nothing new.
bool WsjtxTakeStatus(WsjtxStatus& status, bool& closed);

WsjtxCounts WsjtxCountsNow();

// Reads the setting's text: "2237", "127.0.0.1:2237", "224.0.0.1:2237". False when it is
// no port number from 1 to 65535.
bool ParseWsjtxSetting(const std::string& text, std::string& host, int& port);
