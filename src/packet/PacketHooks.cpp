// SPDX-License-Identifier: MIT
// Owner of the packet windows' hooks into the features above them.
#include "packet/PacketHooks.h"

PacketHooks& PacketHook() {
  static PacketHooks hooks;
  return hooks;
}
