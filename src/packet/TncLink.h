// SPDX-License-Identifier: MIT
// The TNC port as the TNC parts read it: everything waiting, with a cluster stream's telnet
// commands answered and taken out, the station's callsign sent at a node's login prompt, and
// a line of notice when the connection is lost or made.
#pragma once
#include <string>

struct TncText {
  std::string notice;  // lines about the connection, to be shown before the text
  std::string text;    // what the TNC or node sent
};

// Reads what is waiting on the TNC port, for at most maxMs (so keys stay answered during a
// burst; the rest is read at the next call).
TncText TncReceive(int maxMs);

// Opens the TNC port with the configured line settings; a lost connection is then reopened
// by itself.
void TncOpenPort();
// Closes the TNC port at the end of a visit, unless it is a cluster stream: that one stays
// connected (and logged in) for the whole run.
void TncClosePort();

// The station callsign is sent to a node's login prompt unless LOGWBL_CLUSTER_LOGIN is "0"
// or "off".
bool ClusterLoginWanted();
// True when the text, after what came before it (tail, updated), holds a node's question for
// the callsign ("login:", "Please enter your call:").
bool AsksForCallsign(std::string& tail, const std::string& text);
