// SPDX-License-Identifier: MIT
// The clock refresh called between input polls: acts at most once a second (UTC clock, radio
// poll, TNC monitor, contest figures).
#pragma once

void ClockRefresh();

// Work of a link above the logging screen (QSOs logged by another program): run at every
// refresh, before the once-a-second test, while the program waits at an idle save point.
void SetIdleSaveWork(void (*work)());
