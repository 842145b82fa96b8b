// SPDX-License-Identifier: MIT
// Copying a file's mode bits and time stamps onto another (the backup keeps both).
#pragma once
#include <string>

namespace platform {

// Gives target the mode bits and the modification (and access) time of source.
// Returns 0 or a DOS-style error number (never throws).
int CopyFileStamp(const std::string& sourceDosName, const std::string& targetDosName);

}  // namespace platform
