// SPDX-License-Identifier: MIT
// Serial devices on file descriptors: waiting, reading and writing without blocking the
// program for long, and noticing a device that went away (an unplugged adapter, a hang-up).
#include "platform/common/SerialFd.h"
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace platform::serial {
namespace {

void MakeNonBlocking(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  fcntl(fd, F_SETFD, FD_CLOEXEC);
}

}  // namespace

FdDevice::FdDevice(int fd, bool stream) : fd_(fd), stream_(stream) {
  MakeNonBlocking(fd_);
  if (pipe(wake_) == 0) {
    MakeNonBlocking(wake_[0]);
    MakeNonBlocking(wake_[1]);
  }
}

FdDevice::~FdDevice() {
  if (fd_ >= 0) close(fd_);
  for (int w : wake_)
    if (w >= 0) close(w);
}

void FdDevice::Wait(int timeoutMs, bool forWrite) {
  if (gone_) {
    // Nothing more can come; sleep on the wake pipe alone.
    pollfd p{wake_[0], POLLIN, 0};
    poll(&p, 1, timeoutMs);
  } else {
    short events = static_cast<short>(POLLIN | (forWrite ? POLLOUT : 0));
    pollfd p[2] = {{fd_, events, 0}, {wake_[0], POLLIN, 0}};
    poll(p, 2, timeoutMs);
  }
  char drain[64];
  while (read(wake_[0], drain, sizeof drain) > 0) {
  }
}

int FdDevice::Read(uint8_t* buf, int max) {
  if (gone_) return -1;
  ssize_t n = read(fd_, buf, static_cast<size_t>(max));
  if (n > 0) return static_cast<int>(n);
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
  if (n == 0 && !stream_) {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, 0) >= 0 && !(p.revents & (POLLHUP | POLLERR | POLLNVAL))) return 0;
  }
  gone_ = true;  // end of the stream, a hang-up, or an error such as EIO
  return -1;
}

int FdDevice::Write(const uint8_t* data, int len) {
  if (gone_) return -1;
  ssize_t n = write(fd_, data, static_cast<size_t>(len));
  if (n >= 0) return static_cast<int>(n);
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return 0;
  gone_ = true;
  return -1;
}

void FdDevice::Wake() {
  char c = 1;
  if (write(wake_[1], &c, 1) < 0) {
    // The pipe is full, so a wake is already pending.
  }
}

}  // namespace platform::serial
