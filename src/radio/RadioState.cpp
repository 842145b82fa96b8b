// SPDX-License-Identifier: MIT
// Owner of the radio state.
#include "radio/RadioState.h"

RadioState& Radio() {
  static RadioState state;
  return state;
}
