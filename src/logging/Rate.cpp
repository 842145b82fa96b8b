// SPDX-License-Identifier: MIT
// The rate ring and the rate text.
#include "logging/Rate.h"

#include <cmath>
#include "logging/ClockRefresh.h"
#include "logging/LoggingState.h"

namespace {

// Ten intervals per hour in days, written as the single-precision number it always was.
constexpr float kRateConstant = 0.4191f;
constexpr double kRateLimit = 32767.0;

}  // namespace

int RateValue(double now, double earlier) {
  // Ten saves within one clock reading give no interval at all: the highest figure, without
  // dividing by zero. A clock set back gives a negative interval. Either way the figure stays
  // a 16-bit number.
  const double interval = now - earlier;
  if (interval == 0.0) return static_cast<int>(kRateLimit);
  double rate = std::floor(static_cast<double>(kRateConstant) / interval + 1.0);
  if (std::isnan(rate)) return 0;
  if (rate > kRateLimit) return static_cast<int>(kRateLimit);
  if (rate < -kRateLimit) return static_cast<int>(-kRateLimit);
  return static_cast<int>(rate);
}

void UpdateRate() {
  LoggingState& state = Logging();
  int slot = state.qsoCounter % 10;
  int rate = RateValue(LocalNowDateTime(), state.rateRing[slot]);
  state.rateRing[slot] = LocalNowDateTime();
  if (state.qsoCounter < 11) {
    state.rateText.clear();
  } else {
    state.rateText = (rate < 0 ? "" : " ") + std::to_string(rate);
  }
}
