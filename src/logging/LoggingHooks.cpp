// SPDX-License-Identifier: MIT
// Owner of the logging screen's hooks into the features above it.
#include "logging/LoggingHooks.h"

LoggingHooks& LoggingHook() {
  static LoggingHooks hooks;
  return hooks;
}
