// SPDX-License-Identifier: MIT
// Fuzz target: arbitrary bytes as STATES.LIB, with state texts and the own position taken from
// the input: the entries are parsed, matched, and the beam heading of a match computed.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dxdata/BeamHeading.h"
#include "dxdata/StateInfo.h"
#include "setup/Config.h"
#include "support/FuzzRequire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<StateEntry> entries = ParseStates(bytes);
  for (const StateEntry& entry : entries) {
    if (entry.valid) Require(std::isfinite(entry.latitude) && std::isfinite(entry.longitude),
                             "usable entries have numbers");
  }
  // The own position from the input's last bytes, as the setup screen would store it.
  Config& config = Cfg();
  config = Config{};
  if (size >= 16) {
    config.latitudeText = bytes.substr(size - 16, 8);
    config.longitudeText = bytes.substr(size - 8, 8);
  }
  std::vector<std::string> states = {"   "};
  for (size_t i = 0; i + 3 <= size && states.size() < 8; i += 1 + size / 8) {
    states.push_back(bytes.substr(i, 3));
  }
  for (const StateEntry& entry : entries) {
    if (states.size() < 16) states.push_back((entry.code + "   ").substr(0, 3));
  }
  for (const std::string& state : states) {
    const int found = FindState(entries, state);
    Require(found >= -1 && found < static_cast<int>(entries.size()), "match within the list");
    if (found < 0) continue;
    Require(entries[found].valid, "only usable entries match");
    const int heading = BeamHeading(entries[found].latitude, entries[found].longitude);
    Require(heading >= 0 && heading <= 360, "heading range");
  }
  return 0;
}
