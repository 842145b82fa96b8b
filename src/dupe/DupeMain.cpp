// SPDX-License-Identifier: MIT
// dupe-wbl: the contest module that log-wbl starts in contest mode.
#include "dupe/DupeStart.h"
#include "platform/Lifecycle.h"

int main() {
  platform::PlatformStart();
  const int code = RunDupeWbl();
  platform::PlatformStop();
  return code;
}
