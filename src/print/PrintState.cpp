// SPDX-License-Identifier: MIT
// Owner of the printouts' program-wide state.
#include "print/PrintState.h"

PrintState& Printing() {
  static PrintState state;
  return state;
}
