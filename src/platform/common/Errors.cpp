// SPDX-License-Identifier: MIT
// POSIX errno values as the DOS error numbers the error trap knows.
#include <cerrno>
#include "platform/Errors.h"

namespace platform {

int ErrorNumberFromErrno(int err) {
  switch (err) {
    case ENOENT: return kErrFileNotFound;
    case ENOTDIR: return kErrPathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kErrDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return kErrPermissionDenied;
    case EISDIR: return kErrPathFileAccess;
    case EEXIST: return kErrFileExists;
    case ENOMEM: return kErrOutOfMemory;
    case EMFILE:
    case ENFILE: return kErrTooManyFiles;
    case EBADF: return kErrBadFileNumber;
    case ENAMETOOLONG:
    case EINVAL: return kErrBadFileName;
    default: return kErrDeviceIo;
  }
}

}  // namespace platform
