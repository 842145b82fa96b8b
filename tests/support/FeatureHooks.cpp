// SPDX-License-Identifier: MIT
// The pieces under test are wired to each other as the program wires them at start-up, before
// any test runs.
#include "core/FeatureHooks.h"

namespace {

const bool kRegistered = (RegisterFeatureHooks(), true);

}  // namespace
