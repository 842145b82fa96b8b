// SPDX-License-Identifier: MIT
// Owner of the configuration and contest settings in force.
#include "setup/Config.h"
#include "setup/ContestSettings.h"

Config& Cfg() {
  static Config config;
  return config;
}

ContestSettings& Contest() {
  static ContestSettings settings;
  return settings;
}
