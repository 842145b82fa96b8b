// SPDX-License-Identifier: MIT
// What the setup screen calls in the features above it: asking for the logbook again when
// the usual logbook name changed. The program registers it at start-up.
#pragma once
#include <functional>

struct SetupHooks {
  std::function<void()> reopenLogbook;   // the logbook prompt, nothing loaded at once
};

SetupHooks& SetupHook();
