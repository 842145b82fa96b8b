// SPDX-License-Identifier: MIT
// How long the idle wait may sleep: its own limit, the wake-ups asked for, the rates of open
// ports, a key already queued; and the virtual clock it moves on.
#include <gtest/gtest.h>

#include <functional>
#include "platform/Clock.h"
#include "platform/Headless.h"
#include "platform/Keyboard.h"
#include "platform/common/IdleWake.h"

namespace hl = platform::headless;

namespace {

// Checks how long the idle wait may sleep, given its own limit, single wake-ups, port rates and a
// queued key, and how far IdleWait then moves the virtual clock. The asks are made first and
// SleepLimitMs reports the shortest time without using them up; IdleWait is what spends a single
// ask. Asks outlive the call that made them, so the fixture resets before and after each test.
class IdleWakeTest : public ::testing::Test {
 protected:
  void SetUp() override { hl::Reset(); }
  void TearDown() override { hl::Reset(); }
};

struct LimitCase {
  const char* name;
  std::function<void()> asks;
  // With kIdleUntilWake the wait brings no limit of its own, and the result still stops at 1000
  // ms.
  int maxMs;
  int expected;
};

TEST_F(IdleWakeTest, SleepsUntilTheEarliestThingThatHasToHappen) {
  const LimitCase cases[] = {
      {"nothing asked: a second at most", [] {}, platform::kIdleUntilWake, 1000},
      {"the wait's own limit", [] {}, 250, 250},
      {"a wake-up asked for", [] { platform::IdleWakeWithin(420); }, platform::kIdleUntilWake, 420},
      {"the earliest of two asks", [] { platform::IdleWakeWithin(700); platform::IdleWakeWithin(90); },
       platform::kIdleUntilWake, 90},
      {"an ask beyond the own limit", [] { platform::IdleWakeWithin(700); }, 30, 30},
      {"an ask beyond a second", [] { platform::IdleWakeWithin(5000); }, platform::kIdleUntilWake, 1000},
      {"the quickest port", [] { platform::IdleWakeEvery(1, 300); platform::IdleWakeEvery(2, 55); },
       platform::kIdleUntilWake, 55},
      {"a port that closed", [] { platform::IdleWakeEvery(1, 55); platform::IdleWakeEvery(1, 0); },
       platform::kIdleUntilWake, 1000},
      {"a key already queued", [] { hl::PushText("k"); platform::KeyEvent k; platform::KeyPeek(k); },
       platform::kIdleUntilWake, 20},
  };
  for (const LimitCase& c : cases) {
    // Without this, an ask or port rate from one row would shorten the sleep expected in the next.
    hl::Reset();
    c.asks();
    EXPECT_EQ(platform::idle::SleepLimitMs(c.maxMs), c.expected) << c.name;
  }
}

TEST_F(IdleWakeTest, AnAskWakesOnceAndThenIsUsedUp) {
  platform::IdleWakeWithin(300);
  hl::AdvanceMs(100);
  // The wake-up is a fixed moment, not a length: asked at 0 for 300, it is 200 ms away at 100.
  EXPECT_EQ(platform::idle::SleepLimitMs(platform::kIdleUntilWake), 200);
  platform::IdleWait();
  EXPECT_EQ(hl::NowMs(), 300);
  EXPECT_EQ(platform::idle::SleepLimitMs(platform::kIdleUntilWake), 1000);
}

TEST_F(IdleWakeTest, APortRateHoldsUntilItIsTakenAway) {
  platform::IdleWakeEvery(3, 100);
  for (int i = 1; i <= 3; ++i) {
    platform::IdleWait();
    EXPECT_EQ(hl::NowMs(), 100 * i);
  }
  platform::IdleWakeEvery(3, 0);
  platform::IdleWait();
  // The rate is gone, so the wait runs its full second from 300 to 1300.
  EXPECT_EQ(hl::NowMs(), 1300);
}

}  // namespace
