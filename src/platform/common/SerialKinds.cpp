// SPDX-License-Identifier: MIT
// Picks the device kind by the name's prefix, and the default device names of the ports.
#include "platform/common/SerialKinds.h"
#include <cstdlib>

namespace platform {

std::string SerialPortName(int port) {
  std::string var = "LOGWBL_COM" + std::to_string(port);
  const char* value = std::getenv(var.c_str());
  if (value && *value) return value;
  return "/dev/ttyS" + std::to_string(port - 1);
}

namespace serial {

std::unique_ptr<SerialDevice> OpenCommonKind(const std::string& name,
                                             const SerialSettings& settings, std::string& error) {
  if (name.rfind("tcp:", 0) == 0) return OpenTcpDevice(name.substr(4), error);
  if (name.rfind("hamlib:", 0) == 0) return OpenHamlibDevice(name.substr(7), error);
  if (name.rfind("rigctld:", 0) == 0) return OpenRigctldDevice(name.substr(8), error);
  return OpenTermiosDevice(name, settings, error);
}

}  // namespace serial
}  // namespace platform
