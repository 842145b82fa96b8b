// SPDX-License-Identifier: MIT
// The clock refresh called between input polls: acts at most once a second (UTC clock, radio
// poll, TNC monitor, contest figures).
#pragma once

void ClockRefresh();
