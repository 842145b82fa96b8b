// SPDX-License-Identifier: MIT
// When a port that answers the radio link from its own readings of the rig makes the next one.
#pragma once
#include <cstdint>

namespace platform::serial {

// Readings come once every EVERY ms. While the link polls (its last query came at LAST_QUERY,
// in the same monotonic ms, at most two periods before), each reading is timed to end LEAD ms
// before the link's next query, one period after its last, so that the query gets as fresh a
// value as the rig's reply time allows. A reading that STARTED and TOOK so long is followed
// by the next at least half a period and less than one and a half periods after its start.
inline int64_t NextReadingDue(int64_t started, int64_t took, int64_t lastQuery, int64_t every,
                              int64_t lead) {
  if (lastQuery <= 0 || started - lastQuery > 2 * every) return started + every;
  int64_t due = lastQuery + every - took - lead;
  while (due < started + every / 2) due += every;
  while (due >= started + every + every / 2) due -= every;
  return due;
}

}  // namespace platform::serial
