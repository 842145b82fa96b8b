// SPDX-License-Identifier: MIT
// What the logging screen calls in the features above it: the worked-before view of ^V. The
// program registers it at start-up.
#pragma once
#include <functional>

struct LoggingHooks {
  std::function<void()> workedBeforeView;
};

LoggingHooks& LoggingHook();
