// SPDX-License-Identifier: MIT
// Waits that sleep until something has to happen still end on time: a Pause at its end
// whatever else asked to be woken, and a key, a lone Esc among them, at once.
#include <gtest/gtest.h>

#include <functional>
#include "ScreenTestSupport.h"
#include "platform/Clock.h"

namespace {

using IdleWaitTest = ScreenTest;

struct PauseCase {
  const char* name;
  double seconds;
  std::function<void()> asks;
  int64_t expectedMs;
};

TEST_F(IdleWaitTest, PauseEndsOnTime) {
  const PauseCase cases[] = {
      {"nothing else asked", 0.37, [] {}, 370},
      {"longer than the longest sleep", 2.5, [] {}, 2500},
      {"the clock asked for its next second", 1.25, [] { platform::IdleWakeWithin(1000); }, 1250},
      {"a port asks every 300 ms", 1.0, [] { platform::IdleWakeEvery(1, 300); }, 1000},
  };
  for (const PauseCase& c : cases) {
    Fresh(true);
    c.asks();
    const int64_t start = hl::NowMs();
    Pause(c.seconds);
    EXPECT_EQ(hl::NowMs() - start, c.expectedMs) << c.name;
    platform::IdleWakeEvery(1, 0);
  }
}

TEST_F(IdleWaitTest, KeysAfterAQuietSpellAreTakenAtOnceAndALoneEscIsEsc) {
  hl::PushWaitMs(3300);
  hl::PushEsc();
  std::string text = "W1AW";
  int col = 10;
  Editor().FieldNo = 1;
  EditField(5, col, text);
  EXPECT_EQ(Editor().FieldNo, 1 + kNavEsc);
  EXPECT_GE(hl::NowMs(), 3300);
  EXPECT_LE(hl::NowMs(), 3320) << "the Esc was not taken when it came";

  hl::PushWaitMs(1700);
  hl::PushAlt('S');
  Editor().FieldNo = 1;
  EditField(5, col, text);
  EXPECT_EQ(Editor().FieldNo, 1 + 400) << "Alt+letter leaves the field with +400";
}

}  // namespace
