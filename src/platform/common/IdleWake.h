// SPDX-License-Identifier: MIT
// What the idle wait of either backend sleeps until: the wake-ups the program and its open
// ports ask for, and a key already queued. (IdleWake from another thread ends it at once.)
#pragma once

namespace platform::idle {

// Milliseconds the idle wait may sleep from now: at most its own limit (none when maxMs is
// negative), the earliest wake-up asked for, the shortest rate of an open port, a short poll
// while a key is queued, and never more than kIdleLongestMs.
int SleepLimitMs(int maxMs);

// After the sleep: the wake-ups that are due are used up.
void Woke();

// Forgets every ask (a fresh headless run).
void Reset();

}  // namespace platform::idle
