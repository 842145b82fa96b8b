// SPDX-License-Identifier: MIT
// The two award hooks and their calls.
#include "dxdata/AwardHooks.h"

namespace {

// Both stay null until SetAwardHooks runs. Each call there replaces the pair, so passing null
// removes a hook, and the two functions below test for null before calling.
NewOneMarkHook markHook = nullptr;
AwardsScreenHook screenHook = nullptr;

}  // namespace

void SetAwardHooks(NewOneMarkHook mark, AwardsScreenHook screen) {
  markHook = mark;
  screenHook = screen;
}

std::string NewOneMark(const std::string& call, const std::string& frequency, const std::string& mode) {
  return markHook ? markHook(call, frequency, mode) : std::string();
}

bool ShowAwardsScreen() {
  if (!screenHook) return false;
  screenHook();
  return true;
}
