// SPDX-License-Identifier: MIT
// The writer lock: an advisory lock on the loaded logbook so that a second copy of the
// program never writes into it. Readers take no lock and are never blocked.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <cerrno>
#include <fstream>
#include <sstream>
#include "platform/Files.h"

namespace platform {
namespace {

struct WriterLock {
  int fd = -1;       // an open file description of its own: closing the channels keeps it
  dev_t device = 0;
  ino_t inode = 0;
};

WriterLock& Held() {
  static WriterLock lock;
  return lock;
}

// The process that holds a lock on the file, as the kernel lists it; -1 when not listed.
int LockHolder(dev_t device, ino_t inode) {
  std::ifstream locks("/proc/locks");
  std::string line;
  char wanted[64];
  snprintf(wanted, sizeof wanted, "%02x:%02x:%lu", major(device), minor(device),
           static_cast<unsigned long>(inode));
  while (std::getline(locks, line)) {
    if (line.find("->") != std::string::npos) continue;   // a waiter, not the holder
    std::istringstream fields(line);
    std::string number, kind, advisory, access, pid, id;
    if (!(fields >> number >> kind >> advisory >> access >> pid >> id)) continue;
    if (id == wanted && kind == "FLOCK") return std::atoi(pid.c_str());
  }
  return -1;
}

}  // namespace

int LockForWriting(const std::string& dosName) {
  std::string path = ResolvePath(dosName);
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0) {
    close(fd);
    return -1;
  }
  WriterLock& held = Held();
  if (held.fd >= 0 && held.device == st.st_dev && held.inode == st.st_ino) {
    close(fd);
    return 0;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int holder = errno == EWOULDBLOCK ? LockHolder(st.st_dev, st.st_ino) : -1;
    close(fd);
    return holder == 0 ? -1 : holder;
  }
  UnlockWriting();
  held = WriterLock{fd, st.st_dev, st.st_ino};
  return 0;
}

void UnlockWriting() {
  WriterLock& held = Held();
  if (held.fd >= 0) close(held.fd);
  held = WriterLock{};
}

}  // namespace platform
