// SPDX-License-Identifier: MIT
// Owner of the logging screen's state.
#include "logging/LoggingState.h"

LoggingState& Logging() {
  static LoggingState state;
  return state;
}
