// SPDX-License-Identifier: MIT
// Mode bits and time stamps carried from one file to another.
#include "platform/FileStamp.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/Errors.h"
#include "platform/Files.h"

namespace platform {

int CopyFileStamp(const std::string& sourceDosName, const std::string& targetDosName) {
  const std::string source = ResolvePath(sourceDosName);
  const std::string target = ResolvePath(targetDosName);
  struct stat st {};
  if (stat(source.c_str(), &st) != 0) return ErrorNumberFromErrno(errno);
  if (chmod(target.c_str(), st.st_mode & 07777) != 0) return ErrorNumberFromErrno(errno);
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  if (utimensat(AT_FDCWD, target.c_str(), times, 0) != 0) return ErrorNumberFromErrno(errno);
  return 0;
}

}  // namespace platform
