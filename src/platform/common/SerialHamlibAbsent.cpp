// SPDX-License-Identifier: MIT
// The hamlib device kinds in a build without hamlib: the port says so instead of opening.
#include "platform/common/SerialKinds.h"

namespace platform::serial {
namespace {

constexpr const char* kNotBuilt = ": hamlib support was not built";

}  // namespace

std::unique_ptr<SerialDevice> OpenHamlibDevice(const std::string& target, std::string& error) {
  error = "hamlib:" + target + kNotBuilt;
  return nullptr;
}

std::unique_ptr<SerialDevice> OpenRigctldDevice(const std::string& hostPort, std::string& error) {
  error = "rigctld:" + hostPort + kNotBuilt;
  return nullptr;
}

}  // namespace platform::serial
