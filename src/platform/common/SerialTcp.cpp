// SPDX-License-Identifier: MIT
// A TCP stream as a serial device ("tcp:HOST:PORT"): a serial server in front of a radio, or
// a telnet DX cluster in place of the TNC. CTS is always on while the stream is up.
//
// Opening only checks the name. The name is resolved and the connection made by the first
// Waits, which run on the port's I/O thread, so a slow resolver or a host that never answers
// holds up nothing but that thread. Bytes written meanwhile wait in the driver's ring.
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <vector>
#include "platform/common/SerialFd.h"
#include "platform/common/SerialKinds.h"

namespace platform::serial {
namespace {

// A host that does not answer must not hold the port for the system's long TCP time-out.
constexpr int kConnectWaitMs = 10000;

struct Address {
  int family, type, protocol;
  sockaddr_storage addr;
  socklen_t len;
};

class TcpDevice : public SerialDevice {
 public:
  TcpDevice(std::string target, std::string host, std::string service)
      : target_(std::move(target)), host_(std::move(host)), service_(std::move(service)) {
    if (pipe(wake_) == 0) {
      for (int w : wake_) fcntl(w, F_SETFL, fcntl(w, F_GETFL) | O_NONBLOCK);
    }
  }
  ~TcpDevice() override {
    if (fd_ >= 0) close(fd_);
    for (int w : wake_)
      if (w >= 0) close(w);
  }

  void Wait(int timeoutMs, bool forWrite) override {
    if (FdDevice* up = Up()) {
      up->Wait(timeoutMs, forWrite);
      return;
    }
    if (Failed()) {
      SleepOnWake(timeoutMs);
      return;
    }
    if (addresses_.empty() && next_ == 0) Resolve();
    Connect(timeoutMs);
  }
  int Read(uint8_t* buf, int max) override {
    if (FdDevice* up = Up()) return up->Read(buf, max);
    return Failed() ? -1 : 0;
  }
  int Write(const uint8_t* data, int len) override {
    if (FdDevice* up = Up()) return up->Write(data, len);
    return Failed() ? -1 : 0;
  }
  // A stream has no modem line: clear to send while it connects (what is written waits in the
  // ring) and while it is up; off once connecting has failed.
  bool Cts() override {
    FdDevice* up = Up();
    return up ? up->Cts() : !Failed();
  }
  void Wake() override {
    if (FdDevice* up = Up()) up->Wake();
    char c = 1;
    if (write(wake_[1], &c, 1) < 0) {
      // The pipe is full, so a wake is already pending.
    }
  }
  bool Stream() const override { return true; }
  bool Linked() override { return Up() != nullptr; }
  std::string Fault() override {
    std::lock_guard lock(m_);
    return fault_;
  }

 private:
  FdDevice* Up() {
    std::lock_guard lock(m_);
    return up_.get();
  }
  bool Failed() {
    std::lock_guard lock(m_);
    return !fault_.empty();
  }
  void Fail(const std::string& why) {
    std::lock_guard lock(m_);
    fault_ = "tcp:" + target_ + ": " + why;
  }

  void SleepOnWake(int timeoutMs) {
    pollfd p{wake_[0], POLLIN, 0};
    poll(&p, 1, timeoutMs);
    char drain[64];
    while (read(wake_[0], drain, sizeof drain) > 0) {
    }
  }

  void Resolve() {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    int rc = getaddrinfo(host_.c_str(), service_.c_str(), &hints, &found);
    if (rc != 0) {
      Fail(gai_strerror(rc));
      return;
    }
    for (addrinfo* a = found; a; a = a->ai_next) {
      Address address{a->ai_family, a->ai_socktype, a->ai_protocol, {}, a->ai_addrlen};
      std::memcpy(&address.addr, a->ai_addr, a->ai_addrlen);
      addresses_.push_back(address);
    }
    freeaddrinfo(found);
  }

  // Starts a connection to the next address when none is under way, then waits for it to
  // complete, fail, or the wait to end.
  void Connect(int timeoutMs) {
    if (fd_ < 0 && !StartNext()) return;
    pollfd p[2] = {{fd_, POLLOUT, 0}, {wake_[0], POLLIN, 0}};
    const int left = static_cast<int>(deadline_ - NowMs());
    poll(p, 2, std::max(0, std::min(timeoutMs, left)));
    char drain[64];
    while (read(wake_[0], drain, sizeof drain) > 0) {
    }
    if (p[0].revents == 0) {
      if (NowMs() >= deadline_) Abandon();
      return;
    }
    int err = 0;
    socklen_t errLen = sizeof err;
    if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &errLen) != 0 || err != 0) {
      Abandon();
      return;
    }
    std::lock_guard lock(m_);
    up_ = std::make_unique<FdDevice>(fd_, true);
    fd_ = -1;  // the linked device owns it now
  }

  bool StartNext() {
    while (next_ < addresses_.size()) {
      const Address& a = addresses_[next_++];
      fd_ = socket(a.family, a.type | SOCK_CLOEXEC | SOCK_NONBLOCK, a.protocol);
      if (fd_ < 0) continue;
      deadline_ = NowMs() + kConnectWaitMs;
      if (connect(fd_, reinterpret_cast<const sockaddr*>(&a.addr), a.len) == 0 ||
          errno == EINPROGRESS)
        return true;
      close(fd_);
      fd_ = -1;
    }
    if (!Failed()) Fail("cannot connect");
    return false;
  }

  // The address tried did not answer: the next one is tried at the next wait.
  void Abandon() {
    close(fd_);
    fd_ = -1;
    if (next_ >= addresses_.size()) Fail("cannot connect");
  }

  static int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }

  const std::string target_, host_, service_;
  int wake_[2] = {-1, -1};
  // Used by the I/O thread alone.
  std::vector<Address> addresses_;
  size_t next_ = 0;
  int fd_ = -1;  // the connection under way
  int64_t deadline_ = 0;
  // Shared with the thread that reads and writes.
  std::mutex m_;
  std::unique_ptr<FdDevice> up_;
  std::string fault_;
};

}  // namespace

std::unique_ptr<SerialDevice> OpenTcpDevice(const std::string& hostPort, std::string& error) {
  size_t colon = hostPort.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= hostPort.size()) {
    error = "tcp:" + hostPort + ": expected tcp:HOST:PORT";
    return nullptr;
  }
  std::string host = hostPort.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  return std::make_unique<TcpDevice>(hostPort, host, hostPort.substr(colon + 1));
}

}  // namespace platform::serial
