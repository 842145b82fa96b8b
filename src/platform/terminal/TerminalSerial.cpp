// SPDX-License-Identifier: MIT
// The serial devices a user's program can open: the common kinds.
#include "platform/common/SerialKinds.h"

namespace platform {

std::unique_ptr<SerialDevice> SerialOpen(const std::string& name, const SerialSettings& settings,
                                         std::string& error) {
  return serial::OpenCommonKind(name, settings, error);
}

}  // namespace platform
