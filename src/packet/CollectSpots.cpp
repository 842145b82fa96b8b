// SPDX-License-Identifier: MIT
// The spot collector over the line accumulator: the marker search in any case, the cut of
// the 58 spot characters, the frequency however wide, the callsign check, the drop rules and
// the ten-slot list.
#include "packet/CollectSpots.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include "packet/PacketState.h"
#include "logstore/Callsign.h"

namespace {

constexpr char kMarker[] = "DX DE ";
constexpr size_t kMarkerLength = sizeof(kMarker) - 1;
constexpr size_t kSpotOffset = 17;      // the spot starts 17 characters after the marker
constexpr size_t kKeepOffset = 66;      // the accumulator keeps from here on
constexpr size_t kLineLength = 75;      // marker to the "Z" of the time, inclusive
constexpr size_t kDiscardLength = 480;  // text without a marker is dropped beyond this
constexpr size_t kFreqEnd = 24;         // the frequency ends in this column of the line
constexpr size_t kFreqWidest = 12;      // and starts at most this many columns before it
constexpr size_t kFreqWidth = 7;        // its column in the spot
constexpr size_t kCallStart = 9;        // the callsign field in the spot, 0-based
constexpr size_t kCallWidth = 12;

const std::string kRefused = "Spot not taken: ";

// Position of the marker in the accumulator, case-insensitively, or npos.
size_t FindMarker(const std::string& text) {
  auto same = [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
  };
  auto at = std::search(text.begin(), text.end(), kMarker, kMarker + kMarkerLength, same);
  return at == text.end() ? std::string::npos : static_cast<size_t>(at - text.begin());
}

bool FrequencyChar(char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; }

// The frequency of the line at p as the node wrote it: the number that ends in column 24,
// however far left a wide one (144200.0, 10368100.0) reaches; blanks before it in its own
// column, a blank or the spotter's colon before a wide one. "" when there is none. The spot
// string keeps its columns either way (the callsign from column 27).
std::string LineFrequency(const std::string& acc, size_t p) {
  size_t end = p + kFreqEnd;  // one past the last column
  // Some nodes start a wide one in column 18 and let it end in column 25, before the blank
  // in front of the callsign.
  if (FrequencyChar(acc[end]) && acc[end + 1] == ' ') ++end;
  const size_t column = p + kSpotOffset;
  size_t start = end;
  while (start > end - kFreqWidest && FrequencyChar(acc[start - 1])) --start;
  if (start == end) return "";
  if (start > column) {
    if (acc.find_first_not_of(' ', column) < start) return "";
  } else if (acc[start - 1] != ' ' && acc[start - 1] != ':') {
    return "";
  }
  return acc.substr(start, end - start);
}

// Why the spot's callsign field holds no callsign, "" when it does; lower case is made upper
// case in the spot.
std::string CallsignFault(std::string& spot) {
  for (size_t i = kCallStart; i < kCallStart + kCallWidth; ++i)
    spot[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(spot[i])));
  std::string call = spot.substr(kCallStart, kCallWidth);
  if (spot[kCallStart + kCallWidth] != ' ') return "callsign longer than its column";
  while (!call.empty() && call.back() == ' ') call.pop_back();
  if (call.empty()) return "no callsign";
  if (!IsCallsign(call)) return "callsign holds more than letters, digits and /";
  return "";
}

void StoreSpot(const std::string& spot, const std::string& khz) {
  PacketState& p = Packet();
  for (const std::string& slot : p.spots)
    if (slot == spot) return;
  if (++p.spotCount > kSpotSlots) {
    p.spotCount = kSpotSlots;
    std::move(p.spots + 1, p.spots + kSpotSlots, p.spots);
    std::move(p.spotKhz + 1, p.spotKhz + kSpotSlots, p.spotKhz);
  }
  p.spots[p.spotCount - 1] = spot;
  p.spotKhz[p.spotCount - 1] = khz;
}

// The spot line at p, complete in the accumulator: stored, dropped, or refused with a reason.
std::string TakeSpot(const std::string& acc, size_t p) {
  std::string spot = acc.substr(p + kSpotOffset, kSpotLength);
  if (spot.back() != 'Z' || spot.find('\r') != std::string::npos) return "";
  const std::string khz = LineFrequency(acc, p);
  const std::string column = SpotFrequencyColumn(khz);
  if (!column.empty()) spot.replace(0, kFreqWidth, column);
  const std::string fault = CallsignFault(spot);
  if (!fault.empty()) return kRefused + fault + "\r\n";
  StoreSpot(spot, khz);
  return "";
}

}  // namespace

std::string SpotFrequencyColumn(const std::string& khz) {
  const bool number = khz.find_first_not_of("0123456789.") == std::string::npos &&
                      std::count(khz.begin(), khz.end(), '.') <= 1 &&
                      khz.find_first_of("0123456789") != std::string::npos;
  if (!number) return "";
  if (khz.size() <= kFreqWidth) return std::string(kFreqWidth - khz.size(), ' ') + khz;
  const double mhz = std::strtod(khz.c_str(), nullptr) / 1000.0;
  const int whole = static_cast<int>(std::to_string(static_cast<long long>(mhz)).size());
  const int decimals = std::max(0, static_cast<int>(kFreqWidth) - whole - 1);
  char text[32];
  std::snprintf(text, sizeof text, "%*.*f", static_cast<int>(kFreqWidth), decimals, mhz);
  return std::string(text).substr(0, kFreqWidth);
}

std::string CollectSpots(const std::string& text) {
  EnsureSpotList();
  std::string& acc = Packet().accumulator;
  acc += text;
  std::string refused;
  // Every complete spot line is cut out, so a burst of lines leaves none behind and the
  // accumulator stays short.
  for (;;) {
    size_t p = FindMarker(acc);
    if (p == std::string::npos) {
      if (acc.size() > kDiscardLength) acc.clear();
      return refused;
    }
    // A line that ends before its time column is no spot; cutting its columns would take
    // the next line's start with it.
    const size_t lineEnd = acc.find_first_of("\r\n", p);
    if (lineEnd != std::string::npos && lineEnd < p + kLineLength) {
      acc.erase(0, lineEnd + 1);
      continue;
    }
    if (acc.size() - p < kLineLength) return refused;
    refused += TakeSpot(acc, p);
    acc.erase(0, p + kKeepOffset);
  }
}
