// SPDX-License-Identifier: MIT
// The cell array both backends share.
#include "platform/Video.h"

namespace platform {

VideoMemory& Video() {
  static VideoMemory memory;
  return memory;
}

}  // namespace platform
