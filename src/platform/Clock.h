// SPDX-License-Identifier: MIT
// Local time, seconds since midnight, a monotonic clock, and the one idle wait.
#pragma once
#include <cstdint>

namespace platform {

struct LocalDateTime {
  int year = 2000;
  int month = 1;   // 1-12
  int day = 1;     // 1-31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
  int weekday = 0; // 0 = Sunday
};

LocalDateTime LocalNow();

// Seconds since local midnight, as the DOS TIMER function gives them.
double SecondsSinceMidnight();

// Milliseconds of a clock that never jumps, for deadlines.
int64_t MonotonicMs();

// Sleeps until input arrives or at most maxMs have passed. Every loop that waits for
// anything goes through here, so the program never busy-waits.
void IdleWait(int maxMs = 20);

// Adds a file descriptor (a serial port, a socket) whose input also ends IdleWait early, or
// takes it away again.
void IdleWatchFd(int fd, bool on);

// Ends the idle wait now running, or the next one, early. Any thread may call it: a serial
// port's I/O thread does when bytes arrive, so a wait for a reply ends with the reply.
void IdleWake();

// Sleeps for a fixed time without looking at input (tones, short delays).
void SleepMs(int ms);

}  // namespace platform
