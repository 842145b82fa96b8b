// SPDX-License-Identifier: MIT
// State of the headless backend shared by its files: the virtual clock and the script feed.
#pragma once
#include <cstdint>
#include "platform/Clock.h"

namespace platform::headless {

// Moves the virtual clock (monotonic and local time) forward.
void Advance(int64_t ms);

// Empties the script and sets the clocks.
void ResetScript(const LocalDateTime& start);

// Consumes the script steps that are due.
void FeedScript();

}  // namespace platform::headless
