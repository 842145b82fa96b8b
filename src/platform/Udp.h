// SPDX-License-Identifier: MIT
// A UDP port that receives datagrams: bound to an address and port of this machine, or
// joined to a multicast group. Receive blocks on its own thread; Close from another thread
// ends it.
#pragma once
#include <string>

namespace platform {

class UdpPort {
 public:
  UdpPort() = default;
  ~UdpPort();
  UdpPort(const UdpPort&) = delete;
  UdpPort& operator=(const UdpPort&) = delete;

  // Binds to HOST:PORT (an empty HOST: every address of this machine; a multicast group
  // address is joined on every interface). False with the reason when it cannot be opened.
  bool Open(const std::string& host, int port, std::string& error);
  // Waits for the next datagram (cut at 64 kB) and returns true with it, or false once
  // Close has been called or the socket has failed.
  bool Receive(std::string& datagram);
  // Ends a Receive waiting on another thread; the port can then only be destroyed.
  void Close();
  // The port actually bound (useful with port 0).
  int BoundPort() const { return boundPort_; }

 private:
  int fd_ = -1;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  int boundPort_ = 0;
};

}  // namespace platform
