// SPDX-License-Identifier: MIT
// Owner of the toolkit's hooks into the features above it.
#include "screen/ToolkitHooks.h"

ToolkitHooks& ToolkitHook() {
  static ToolkitHooks hooks;
  return hooks;
}

void IdleRefresh() {
  if (ToolkitHook().idleRefresh) ToolkitHook().idleRefresh();
}
