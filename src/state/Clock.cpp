// SPDX-License-Identifier: MIT
// Owner of the clock refresh's state.
#include "state/Clock.h"

ClockState& Clock() {
  static ClockState state;
  return state;
}
