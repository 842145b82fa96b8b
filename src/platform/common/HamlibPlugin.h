// SPDX-License-Identifier: MIT
// The hamlib plug-in: a shared module of the program's own, linked with libhamlib and opened
// on the first hamlib: or rigctld: port, so that no other run maps hamlib at all.
#pragma once
#include <string>
#include "platform/Serial.h"

namespace platform::serial {

// The module's file name, looked for beside the executable and then in the installed
// library directory.
inline constexpr const char* kHamlibPluginFile = "log-wbl-hamlib.so";
inline constexpr const char* kHamlibPluginEntry = "LogWblHamlibOpen";

// The module's one entry: kind "hamlib" (target MODEL:DEVICE[:BAUD]) or "rigctld" (target
// HOST:PORT). A new device the caller owns, or null with the reason in error.
using HamlibPluginOpen = SerialDevice* (*)(const std::string& kind, const std::string& target,
                                           std::string& error);

}  // namespace platform::serial
