// SPDX-License-Identifier: MIT
// What the screen toolkit calls in the features above it: the idle refresh between input
// polls, the date format's separators and the actions of the <Ctrl> Commands box. The
// program registers them at start-up; one not registered does nothing.
#pragma once
#include <functional>
#include <string>

struct ToolkitHooks {
  std::function<void()> idleRefresh;                    // the clock refresh
  std::function<bool()> dateSeparators;                 // the date format has its "-"s
  std::function<std::string(int)> shellProgram;         // the program of ^R (1) or ^S (2)
  std::function<void(const std::string&)> runProgram;   // ^R, ^S, ^D ("" runs a shell)
  std::function<bool()> tncTerminal;                    // ^T; false when there is no TNC
  std::function<bool()> packetCluster;                  // ^P; false when there is no TNC
  std::function<void(bool)> holdRadio;                  // true while the box owns the keys
};

ToolkitHooks& ToolkitHook();

// Runs the idle refresh, if one is registered.
void IdleRefresh();
