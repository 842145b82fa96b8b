// SPDX-License-Identifier: MIT
// A TCP stream as a serial device ("tcp:HOST:PORT"): a serial server in front of a radio, or
// a telnet DX cluster in place of the TNC. CTS is always on while the stream is up.
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include "platform/common/SerialFd.h"
#include "platform/common/SerialKinds.h"

namespace platform::serial {
namespace {

// A host that does not answer must not hold the program for the system's long TCP time-out.
constexpr int kConnectWaitMs = 3000;

bool ConnectWithin(int fd, const sockaddr* addr, socklen_t len) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  if (connect(fd, addr, len) == 0) return true;
  if (errno != EINPROGRESS) return false;
  pollfd p{fd, POLLOUT, 0};
  if (poll(&p, 1, kConnectWaitMs) <= 0) return false;
  int err = 0;
  socklen_t errLen = sizeof err;
  return getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &errLen) == 0 && err == 0;
}

}  // namespace

std::unique_ptr<SerialDevice> OpenTcpDevice(const std::string& hostPort, std::string& error) {
  size_t colon = hostPort.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= hostPort.size()) {
    error = "tcp:" + hostPort + ": expected tcp:HOST:PORT";
    return nullptr;
  }
  std::string host = hostPort.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  std::string service = hostPort.substr(colon + 1);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
  if (rc != 0) {
    error = "tcp:" + hostPort + ": " + gai_strerror(rc);
    return nullptr;
  }
  int fd = -1;
  for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
    fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd >= 0 && !ConnectWithin(fd, a->ai_addr, a->ai_addrlen)) {
      close(fd);
      fd = -1;
    }
  }
  freeaddrinfo(found);
  if (fd < 0) {
    error = "tcp:" + hostPort + ": cannot connect";
    return nullptr;
  }
  return std::make_unique<FdDevice>(fd, true);
}

}  // namespace platform::serial
