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

// The longest an idle wait sleeps when nothing asks to be woken sooner.
constexpr int kIdleLongestMs = 1000;
// IdleWait without a limit of its own.
constexpr int kIdleUntilWake = -1;

// Sleeps until input arrives, a wake-up asked for below is due, or at most maxMs have passed
// (with kIdleUntilWake, the wake-ups alone decide). Every loop that waits for anything goes
// through here, so the program never busy-waits and wakes only when something has to happen.
void IdleWait(int maxMs = kIdleUntilWake);

// Asks the idle wait to wake within ms from now, for the next thing that has to happen (the
// clock's next second). The earliest ask holds until it is due; each ask wakes once. Only
// the program's own thread asks (another thread calls IdleWake).
void IdleWakeWithin(int ms);

// An open port that must be looked at every so often asks for its rate under its own number
// (a port number); the idle wait then wakes at least every ms while the ask stands. 0 ms takes
// the ask away, as a port does when it closes. Only the program's own thread asks.
void IdleWakeEvery(int requester, int ms);

// Adds a file descriptor (a serial port, a socket) whose input also ends IdleWait early, or
// takes it away again.
void IdleWatchFd(int fd, bool on);

// Ends the idle wait now running, or the next one, early. Any thread may call it: a serial
// port's I/O thread does when bytes arrive, so a wait for a reply ends with the reply.
void IdleWake();

// Sleeps for a fixed time without looking at input (tones, short delays).
void SleepMs(int ms);

}  // namespace platform
