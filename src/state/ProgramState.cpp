// SPDX-License-Identifier: MIT
// Owner of the program core's program-wide state.
#include "state/ProgramState.h"

ProgramState& Program() {
  static ProgramState state;
  return state;
}
