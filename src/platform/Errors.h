// SPDX-License-Identifier: MIT
// The error that is not handled where it happens: carries a DOS-style error number to the
// program's error trap (53 file not found, 61 disk full, 70 permission denied, 76 path not
// found, 25 printer fault, 7 out of memory, 45 radio not ready, ...).
#pragma once
#include <stdexcept>
#include <string>

namespace platform {

struct ProgramError : std::runtime_error {
  int number;
  explicit ProgramError(int n, const std::string& what = "")
      : std::runtime_error(what.empty() ? "error " + std::to_string(n) : what), number(n) {}
};

constexpr int kErrOutOfMemory = 7;
constexpr int kErrPrinterFault = 25;
constexpr int kErrRadioNotReady = 45;
constexpr int kErrBadFileNumber = 52;
constexpr int kErrBadFileMode = 54;
constexpr int kErrFileNotFound = 53;
constexpr int kErrDeviceIo = 57;
constexpr int kErrFileExists = 58;
constexpr int kErrDiskFull = 61;
constexpr int kErrInputPastEnd = 62;
constexpr int kErrBadRecordNumber = 63;
constexpr int kErrBadFileName = 64;
constexpr int kErrTooManyFiles = 67;
constexpr int kErrPermissionDenied = 70;
constexpr int kErrPathFileAccess = 75;
constexpr int kErrPathNotFound = 76;
constexpr int kErrLogFull = 100;       // the program's own: the logbook holds all it can

// Maps an errno value to the DOS-style number above.
int ErrorNumberFromErrno(int err);

}  // namespace platform
