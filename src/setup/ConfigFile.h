// SPDX-License-Identifier: MIT
// LOG-WBL.CFG: the seven text lines of the configuration, read and written byte for byte.
#pragma once
#include <string>
#include "setup/Config.h"

inline const std::string kConfigFileName = "LOG-WBL.CFG";

// The file's bytes for the stored settings. A comma or a control character inside a text
// value would split or cut it on reading, so each is written as a blank.
std::string ConfigFileBytes(const Config& config);

// Reads the seventeen values in order into the stored settings. Values read before a missing
// or unreadable one stay; the rest keep what they held. Texts longer than the setup screen
// takes are cut, an hours offset beyond the limit is set to it (setup/SettingLimits.h).
// False unless all seventeen were read.
bool ReadConfigText(const std::string& bytes, Config& config);

// The file in the current directory into Cfg(); false when it could not be read in full.
bool ReadConfigFile();
// Writes Cfg() to the file (whole-file replacement); the record then holds what the file
// holds. Throws platform::ProgramError when the file cannot be written.
void WriteConfigFile();
