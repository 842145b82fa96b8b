// SPDX-License-Identifier: MIT
// The UDP port: a datagram socket and a pipe that wakes its waiting thread for Close.
#include "platform/Udp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// Receives IPv4 datagrams for a reading thread that another thread can stop. Open finds the
// address, makes the socket and the wake pipe, binds, and joins the group if the address is
// multicast. Receive waits on socket and pipe together, and Close only writes to the pipe; the
// descriptors stay open until the destructor, so the reader must have left Receive before the
// object is destroyed.
constexpr size_t kLargestDatagram = 65536;

// Joins the group on every IPv4 interface, the loopback one included (where WSJT-X sends by
// default); true when at least one took it.
bool JoinGroup(int fd, in_addr group) {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return false;
  bool joined = false;
  for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
    if ((entry->ifa_flags & IFF_UP) == 0) continue;
    // Loopback is let through even without the multicast flag, which Linux does not set on it.
    if ((entry->ifa_flags & (IFF_MULTICAST | IFF_LOOPBACK)) == 0) continue;
    ip_mreq request{};
    request.imr_multiaddr = group;
    request.imr_interface = reinterpret_cast<sockaddr_in*>(entry->ifa_addr)->sin_addr;
    // One interface refusing the group does not stop the others from being tried.
    if (::setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) == 0) joined = true;
  }
  ::freeifaddrs(list);
  return joined;
}

void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

UdpPort::~UdpPort() {
  CloseFd(fd_);
  CloseFd(wakeRead_);
  CloseFd(wakeWrite_);
}

bool UdpPort::Open(const std::string& host, int port, std::string& error) {
  in_addr address{};
  address.s_addr = htonl(INADDR_ANY);
  // An empty host keeps the any-address, a dotted address needs no lookup, and a name yields the
  // first IPv4 address found.
  if (!host.empty() && ::inet_pton(AF_INET, host.c_str(), &address) != 1) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
      error = "unknown host " + host;
      return false;
    }
    address = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
  }
  const bool multicast = IN_MULTICAST(ntohl(address.s_addr));
  fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  int pipeFds[2];
  if (fd_ < 0 || ::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
    error = std::strerror(errno);
    CloseFd(fd_);
    return false;
  }
  wakeRead_ = pipeFds[0];
  wakeWrite_ = pipeFds[1];
  // A burst of messages waits in the socket while the reading thread catches up.
  const int buffer = 1 << 20;
  ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
  // Several programs may listen to one multicast group on the same port.
  const int on = 1;
  // This must be set before bind to have an effect on it.
  if (multicast) ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in bound{};
  bound.sin_family = AF_INET;
  bound.sin_port = htons(static_cast<uint16_t>(port));
  bound.sin_addr = multicast ? in_addr{htonl(INADDR_ANY)} : address;
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&bound), sizeof bound) != 0) {
    error = "UDP port " + std::to_string(port) + ": " + std::strerror(errno);
    CloseFd(fd_);
    return false;
  }
  if (multicast) {
    if (!JoinGroup(fd_, address)) {
      error = "cannot join " + host + ": " + std::strerror(errno);
      CloseFd(fd_);
      return false;
    }
  }
  socklen_t length = sizeof bound;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&bound), &length);
  // Read back from the socket because port 0 lets the system choose one.
  boundPort_ = ntohs(bound.sin_port);
  return true;
}

bool UdpPort::Receive(std::string& datagram) {
  datagram.resize(kLargestDatagram);
  for (;;) {
    if (fd_ < 0) return false;
    pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // Checked before the socket, so Close wins over waiting datagrams. The byte is not read out,
    // so later calls return false as well.
    if (fds[1].revents != 0) return false;
    if ((fds[0].revents & (POLLERR | POLLNVAL)) != 0) return false;
    // MSG_DONTWAIT matters because poll can report a datagram that is then discarded; a blocking
    // recv would not notice Close. MSG_TRUNC returns the datagram's full length, hence the limit
    // below.
    const ssize_t got = ::recv(fd_, datagram.data(), datagram.size(), MSG_DONTWAIT | MSG_TRUNC);
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      return false;
    }
    datagram.resize(std::min(static_cast<size_t>(got), kLargestDatagram));
    return true;
  }
}

void UdpPort::Close() {
  // The pipe does not block; if it were full, a wake would already be waiting in it.
  if (wakeWrite_ >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(wakeWrite_, &byte, 1);
  }
}

}  // namespace platform
