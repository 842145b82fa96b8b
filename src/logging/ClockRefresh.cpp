// SPDX-License-Identifier: MIT
// The clock refresh between input polls.
#include "logging/Clock.h"
#include "logging/ClockRefresh.h"

ClockState& Clock() {
  static ClockState state;
  return state;
}

void ClockRefresh() {}
