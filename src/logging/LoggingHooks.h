// SPDX-License-Identifier: MIT
// What the logging screen calls in the features above it: the worked-before view of ^V, and
// the work of a link that saves QSOs logged by another program (run at every clock refresh
// while the program waits at an idle save point). The program registers them at start-up.
#pragma once
#include <functional>

struct LoggingHooks {
  std::function<void()> workedBeforeView;
  std::function<void()> idleSaveWork;
  std::function<void()> talkToGroup;      // ^G: a one-line message to the group's positions
};

LoggingHooks& LoggingHook();
