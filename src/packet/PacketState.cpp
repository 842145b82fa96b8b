// SPDX-License-Identifier: MIT
// The TNC parts' run-long state.
#include "packet/PacketState.h"

PacketState& Packet() {
  static PacketState state;
  return state;
}

void EnsureSpotList() {
  for (std::string& slot : Packet().spots)
    if (slot.size() != static_cast<size_t>(kSpotLength)) slot.assign(kSpotLength, '\0');
}
