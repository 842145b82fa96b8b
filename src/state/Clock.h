// SPDX-License-Identifier: MIT
// What the clock refresh shows, by the screen in use, and when it last did.
#pragma once

// Clock display modes.
constexpr int kClockNone = 0;       // main menu
constexpr int kClockLogging = 1;    // logging screen
constexpr int kClockLoading = 2;    // logbook loading screen
constexpr int kClockRadio = 3;      // radio status
constexpr int kClockQsoList = 5;    // QSO list of the logging screen

struct ClockState {
  int displayMode = kClockNone;
  bool boxOn = false;               // show hh:mm:ss in the box at rows 23-25, columns 68-80
  double lastRefresh = -10;         // seconds since midnight at the last refresh
};

ClockState& Clock();
