// SPDX-License-Identifier: MIT
// The PC speaker: a tone of a frequency for a number of clock ticks (1/18.2 s).
#pragma once

namespace platform {

// Sounds the tone and returns when it has ended.
void Tone(int hertz, double ticks);
// Starts the tone and returns at once (a bell from the air must not hold the program).
void ToneStart(int hertz, double ticks);

}  // namespace platform
