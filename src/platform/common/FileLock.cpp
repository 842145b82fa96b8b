// SPDX-License-Identifier: MIT
// The writer lock: an advisory lock on the loaded logbook so that a second copy of the
// program never writes into it. Readers take no lock and are never blocked.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include "platform/Files.h"
#include "platform/common/FileLock.h"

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

// The second lock: a file written beside the loaded logbook (a search's disk file).
WriterLock& HeldOutput() {
  static WriterLock lock;
  return lock;
}

void Release(WriterLock& lock) {
  if (lock.fd >= 0) close(lock.fd);
  lock = WriterLock{};
}

// Tries to lock the file at `path` into `slot` once: 0 locked, the holder's process id, -1
// when it cannot be told, or kGone when the holder let go of it before it could be named
// (it ended, or moved its lock to a file that replaced this one).
constexpr int kGone = -2;

int TryLockInto(WriterLock& slot, const std::string& path) {
  // Not blocking: a named pipe of that name must not hold the program up.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0) {
    close(fd);
    return -1;
  }
  if (slot.fd >= 0 && slot.device == st.st_dev && slot.inode == st.st_ino) {
    close(fd);
    return 0;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    int holder = held ? LockHolder(st.st_dev, st.st_ino) : -1;
    if (holder == -1 && held) holder = kGone;
    close(fd);
    return holder == 0 ? -1 : holder;
  }
  Release(slot);
  slot = WriterLock{fd, st.st_dev, st.st_ino};
  return 0;
}

// Locks the existing file into `slot` (0), or names the process that holds it. A holder
// that let go meanwhile is asked about again, a few times, so the answer names who holds
// the file now.
int LockInto(WriterLock& slot, const std::string& path) {
  constexpr int kTries = 4;
  int result = kGone;
  for (int i = 0; i < kTries && result == kGone; ++i) result = TryLockInto(slot, path);
  return result == kGone ? -1 : result;
}

// A missing file is made under a temporary name, locked, and only then linked to its
// name, so no other program can lock it first; one that appears meanwhile is locked as it
// is. `created` tells which.
int CreateOrLockInto(WriterLock& slot, const std::string& dosName, bool& created) {
  created = false;
  const std::string path = ResolvePath(dosName);
  if (path.empty()) return -1;
  struct stat st;
  if (stat(path.c_str(), &st) == 0) return LockInto(slot, path);
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string temp = dir + "." + base + ".XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return -1;
  const mode_t mask = umask(0);
  umask(mask);
  const bool ready = fchmod(fd, 0666 & ~mask) == 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                     fstat(fd, &st) == 0;
  const bool linked = ready && link(temp.c_str(), path.c_str()) == 0;
  unlink(temp.c_str());
  if (!linked) {
    // Another program made the file first (and may have cleared this temporary away as a
    // leftover): its lock decides.
    close(fd);
    return ready && stat(path.c_str(), &st) == 0 ? LockInto(slot, path) : -1;
  }
  Release(slot);
  slot = WriterLock{fd, st.st_dev, st.st_ino};
  created = true;
  return 0;
}

}  // namespace

int LockForWriting(const std::string& dosName) {
  return LockInto(Held(), ResolvePath(dosName));
}

int CreateOrLockForWriting(const std::string& dosName, bool& created) {
  return CreateOrLockInto(Held(), dosName, created);
}

int CreateOrLockOutput(const std::string& dosName, bool& created) {
  return CreateOrLockInto(HeldOutput(), dosName, created);
}

void UnlockOutput() { Release(HeldOutput()); }

bool SameFile(const std::string& one, const std::string& other) {
  struct stat a;
  struct stat b;
  return stat(ResolvePath(one).c_str(), &a) == 0 && stat(ResolvePath(other).c_str(), &b) == 0 &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int WriterLockHolder(const std::string& dosName) {
  std::string path = ResolvePath(dosName);
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return 0;
  struct stat st;
  int holder = 0;
  const auto own = [&st](const WriterLock& lock) {
    return lock.fd >= 0 && lock.device == st.st_dev && lock.inode == st.st_ino;
  };
  if (fstat(fd, &st) == 0 && !own(Held()) && !own(HeldOutput())) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      flock(fd, LOCK_UN);
    } else if (errno == EWOULDBLOCK) {
      holder = LockHolder(st.st_dev, st.st_ino);
      if (holder == 0) holder = -1;
    }
  }
  close(fd);
  return holder;
}

void UnlockWriting() { Release(Held()); }

int LockReplacement(dev_t device, ino_t inode, const char* tempPath) {
  const WriterLock& held = Held();
  if (held.fd < 0 || held.device != device || held.inode != inode) return -1;
  int fd = open(tempPath, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

void FinishReplacementLock(int lockFd, bool ok) {
  if (lockFd < 0) return;
  struct stat st;
  if (!ok || fstat(lockFd, &st) != 0) {
    close(lockFd);
    return;
  }
  UnlockWriting();
  Held() = WriterLock{lockFd, st.st_dev, st.st_ino};
}

}  // namespace platform
