// SPDX-License-Identifier: MIT
// The QSO rate over the last ten saves, from the rate ring of the logging screen.
#pragma once
#include <string>

// Per-hour rate of ten QSOs between two local date-times (days): floor(0.4191 / (now -
// earlier) + 1), with the constant in single precision. Kept inside the 16-bit range.
int RateValue(double now, double earlier);

// After the QSO counter has been increased: computes the rate against the ring slot of the
// counter, stores the time in that slot and sets the rate text ("" before 11 QSOs).
void UpdateRate();
