// SPDX-License-Identifier: MIT
// The clock refresh called between input polls: acts at most once a second (UTC clock, radio
// poll, TNC monitor, contest figures).
#pragma once

void ClockRefresh();

// Local date and time plus the configured UTC offset, as a date-time.
double UtcNow();
// Local date and time as a date-time.
double LocalNowDateTime();
