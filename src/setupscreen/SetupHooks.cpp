// SPDX-License-Identifier: MIT
// Owner of the setup screen's hooks into the features above it.
#include "setupscreen/SetupHooks.h"

SetupHooks& SetupHook() {
  static SetupHooks hooks;
  return hooks;
}
