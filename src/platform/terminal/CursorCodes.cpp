// SPDX-License-Identifier: MIT
// Choosing the cursor visibility strings of a terminfo entry.
#include "platform/terminal/CursorCodes.h"

namespace platform::terminal {

std::string CursorVisibilityCodes(const CursorCaps& caps, int visibility) {
  if (visibility <= 0) return caps.civis;
  if (visibility == 1 || caps.cvvis == caps.cnorm) return caps.cnorm;
  return caps.cnorm + caps.cvvis;
}

}  // namespace platform::terminal
