// SPDX-License-Identifier: MIT
// The hamlib device kinds: opened through the hamlib plug-in, loaded on the first such port.
// Without the plug-in the port says that hamlib support is not installed.
#include <dlfcn.h>
#include <unistd.h>
#include <climits>
#include <mutex>
#include "platform/common/HamlibPlugin.h"
#include "platform/common/SerialKinds.h"

namespace platform::serial {
namespace {

// The directory of the running executable, "" when it cannot be told.
std::string ExecutableDir() {
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "";
  std::string p(path, static_cast<size_t>(n));
  return p.substr(0, p.rfind('/'));
}

// The plug-in's entry, loaded once for the run (never unloaded: hamlib keeps threads and
// state of its own); null when no plug-in is found.
HamlibPluginOpen PluginEntry() {
  static std::once_flag once;
  static HamlibPluginOpen entry = nullptr;
  std::call_once(once, [] {
    const std::string places[] = {ExecutableDir(), LOGWBL_PLUGIN_DIR};
    for (const std::string& dir : places) {
      if (dir.empty()) continue;
      void* module = dlopen((dir + "/" + kHamlibPluginFile).c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!module) continue;
      entry = reinterpret_cast<HamlibPluginOpen>(dlsym(module, kHamlibPluginEntry));
      if (entry) return;
      dlclose(module);
    }
  });
  return entry;
}

std::unique_ptr<SerialDevice> OpenThroughPlugin(const std::string& kind, const std::string& target,
                                                std::string& error) {
  HamlibPluginOpen open = PluginEntry();
  if (!open) {
    error = kind + ":" + target + ": hamlib support is not installed";
    return nullptr;
  }
  return std::unique_ptr<SerialDevice>(open(kind, target, error));
}

}  // namespace

bool HamlibInstalled() { return PluginEntry() != nullptr; }

std::unique_ptr<SerialDevice> OpenHamlibDevice(const std::string& target, std::string& error) {
  return OpenThroughPlugin("hamlib", target, error);
}

std::unique_ptr<SerialDevice> OpenRigctldDevice(const std::string& hostPort, std::string& error) {
  return OpenThroughPlugin("rigctld", hostPort, error);
}

}  // namespace platform::serial
