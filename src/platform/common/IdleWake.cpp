// SPDX-License-Identifier: MIT
// The wake-up plan of the idle wait: one-shot wake-ups (the clock's next second) and the rates
// open ports need.
#include "platform/common/IdleWake.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

#include "platform/Clock.h"
#include "platform/common/InputQueue.h"

namespace platform {
namespace {

constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
// While a key waits in the queue (a Ctrl or Alt key shown first as its modifier alone) the
// terminal has nothing more to say, so the wait comes back after one short poll.
constexpr int kQueuedKeyMs = 20;

struct WakePlan {
  int64_t wakeAt = kNever;          // the earliest one-shot wake-up asked for (monotonic ms)
  std::map<int, int> rates;         // requester -> ms between wake-ups
};

WakePlan& Plan() {
  static WakePlan plan;
  return plan;
}

}  // namespace

void IdleWakeWithin(int ms) {
  WakePlan& plan = Plan();
  plan.wakeAt = std::min(plan.wakeAt, MonotonicMs() + std::max(ms, 0));
}

void IdleWakeEvery(int requester, int ms) {
  if (ms > 0)
    Plan().rates[requester] = ms;
  else
    Plan().rates.erase(requester);
}

namespace idle {

int SleepLimitMs(int maxMs) {
  const WakePlan& plan = Plan();
  int64_t limit = kIdleLongestMs;
  if (maxMs >= 0) limit = std::min<int64_t>(limit, maxMs);
  if (plan.wakeAt != kNever) limit = std::min(limit, std::max<int64_t>(plan.wakeAt - MonotonicMs(), 0));
  for (const auto& [requester, ms] : plan.rates) limit = std::min<int64_t>(limit, ms);
  if (!input::QueueEmpty()) limit = std::min<int64_t>(limit, kQueuedKeyMs);
  return static_cast<int>(limit);
}

void Woke() {
  WakePlan& plan = Plan();
  if (plan.wakeAt != kNever && MonotonicMs() >= plan.wakeAt) plan.wakeAt = kNever;
}

void Reset() {
  Plan() = WakePlan{};
}

}  // namespace idle
}  // namespace platform
