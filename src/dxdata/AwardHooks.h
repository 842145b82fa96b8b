// SPDX-License-Identifier: MIT
// What the awards lend the screens below them: the "new one" mark of a call and the standings
// screen, registered at start-up (without them there is no mark and no screen).
#pragma once
#include <string>

using NewOneMarkHook = std::string (*)(const std::string& call, const std::string& frequency,
                                       const std::string& mode);
using AwardsScreenHook = void (*)();

void SetAwardHooks(NewOneMarkHook mark, AwardsScreenHook screen);

// "NEW", "NEW BAND", "NEW MODE", "WORKED", "CONFIRMED" for the call on the frequency's band in
// the mode's group (either may be blank); "" when the call's entity is unknown.
std::string NewOneMark(const std::string& call, const std::string& frequency, const std::string& mode);
// Shows the standings screen; false when there is none.
bool ShowAwardsScreen();
