// SPDX-License-Identifier: MIT
// Fuzz target: received TNC text in pieces, through a stream's telnet layer, the spot
// collector and printed into both text windows, as the monitor and the terminal do with what
// a node sends.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "packet/CollectSpots.h"
#include "packet/PacketState.h"
#include "logstore/Callsign.h"
#include "packet/TelnetFilter.h"
#include "packet/TextWindows.h"
#include "platform/Headless.h"
#include "platform/Video.h"
#include "support/FuzzRequire.h"

namespace {

void Check() {
  const PacketState& p = Packet();
  Require(p.spotCount >= 0 && p.spotCount <= kSpotSlots, "spot count 0-10");
  for (int i = 0; i < kSpotSlots; ++i) {
    Require(p.spots[i].size() == static_cast<size_t>(kSpotLength), "58-character slots");
    if (i < p.spotCount) {
      Require(p.spots[i].back() == 'Z', "a stored spot ends with Z");
      Require(p.spots[i].find('\r') == std::string::npos, "no carriage return in a spot");
      for (int j = 0; j < i; ++j) Require(p.spots[i] != p.spots[j], "distinct spots");
      std::string call = p.spots[i].substr(9, 12);
      while (!call.empty() && call.back() == ' ') call.pop_back();
      Require(IsCallsign(call), "a stored spot's callsign is a callsign");
    }
  }
  // The accumulator keeps at most an unfinished line after the text of one piece.
  Require(p.accumulator.size() <= 480 + 256 + 75, "accumulator bounded");
  int row = 0, col = 0;
  for (int w = 1; w <= 2; ++w) {
    Require(WinWhere(w, row, col) == 0, "window defined");
    Require(row >= 1 && row <= 25 && col >= 1 && col <= 81, "cursor inside the window");
  }
  const platform::VideoMemory& v = platform::Video();
  Require(v.cursorRow >= 1 && v.cursorRow <= 25 && v.cursorCol >= 1 && v.cursorCol <= 80,
          "hardware cursor on the screen");
}

}  // namespace

// The first byte of each piece gives its length (1-256); the piece goes to the collector and
// into the monitor window or the terminal window by its low bit.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::headless::Reset();
  Packet() = PacketState();
  WinReset();
  SetBellMode(kBellSilent);
  WinDefine(1, 0, 20, 1, 25, 81);
  WinDefine(2, 0, 2, 1, 24, 81);
  TelnetParser telnet;
  size_t i = 0;
  while (i < size) {
    const uint8_t head = data[i++];
    size_t length = static_cast<size_t>(head) + 1;
    if (length > size - i) length = size - i;
    const std::string piece(reinterpret_cast<const char*>(data + i), length);
    i += length;
    std::string reply;
    const std::string text = TelnetFilter(telnet, piece, reply);
    Require(text.size() <= piece.size() + 1, "the telnet layer adds at most a held 255 byte");
    Require(reply.size() % 3 == 0, "whole refusals only");
    for (size_t r = 0; r < reply.size(); r += 3)
      Require(reply[r] == '\xFF' && (reply[r + 1] == '\xFC' || reply[r + 1] == '\xFE'),
              "only WONT and DONT are sent");
    CollectSpots(text);
    WinPrint((head & 1) ? 1 : 2, piece);
    Check();
  }
  return 0;
}
