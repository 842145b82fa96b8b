// SPDX-License-Identifier: MIT
// The spot collector over the line accumulator: the marker search in any case, the cut of
// the 58 spot characters, the drop rules and the ten-slot list.
#include "packet/CollectSpots.h"

#include <algorithm>
#include <cctype>
#include "packet/PacketState.h"

namespace {

constexpr char kMarker[] = "DX DE ";
constexpr size_t kMarkerLength = sizeof(kMarker) - 1;
constexpr size_t kSpotOffset = 17;      // the spot starts 17 characters after the marker
constexpr size_t kKeepOffset = 66;      // the accumulator keeps from here on
constexpr size_t kLineLength = 75;      // marker to the "Z" of the time, inclusive
constexpr size_t kDiscardLength = 480;  // text without a marker is dropped beyond this

// Position of the marker in the accumulator, case-insensitively, or npos.
size_t FindMarker(const std::string& text) {
  auto same = [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
  };
  auto at = std::search(text.begin(), text.end(), kMarker, kMarker + kMarkerLength, same);
  return at == text.end() ? std::string::npos : static_cast<size_t>(at - text.begin());
}

void StoreSpot(const std::string& spot) {
  PacketState& p = Packet();
  if (spot.back() != 'Z' || spot.find('\r') != std::string::npos) return;
  for (const std::string& slot : p.spots)
    if (slot == spot) return;
  if (++p.spotCount > kSpotSlots) {
    p.spotCount = kSpotSlots;
    std::move(p.spots + 1, p.spots + kSpotSlots, p.spots);
  }
  p.spots[p.spotCount - 1] = spot;
}

}  // namespace

void CollectSpots(const std::string& text) {
  EnsureSpotList();
  std::string& acc = Packet().accumulator;
  acc += text;
  // Every complete spot line is cut out, so a burst of lines leaves none behind and the
  // accumulator stays short.
  for (;;) {
    size_t p = FindMarker(acc);
    if (p == std::string::npos) {
      if (acc.size() > kDiscardLength) acc.clear();
      return;
    }
    if (acc.size() - p < kLineLength) return;
    std::string spot = acc.substr(p + kSpotOffset, kSpotLength);
    acc.erase(0, p + kKeepOffset);
    StoreSpot(spot);
  }
}
