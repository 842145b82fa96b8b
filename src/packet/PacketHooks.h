// SPDX-License-Identifier: MIT
// What the packet windows call in the features above them: the logging screen taking up a
// spot picked in the PacketCluster window. The program registers it at start-up.
#pragma once
#include <functional>

struct PacketHooks {
  std::function<void()> spotTaken;   // the spot in the spot buffer waits to be worked
};

PacketHooks& PacketHook();
