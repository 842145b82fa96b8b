// SPDX-License-Identifier: MIT
// Serial peers of the tests: a port named "peer:NAME" talks to the peer NAME, which records
// what the program sends and may answer at once ("stream:NAME": the same peer behind a stream
// such as TCP); every other name opens a real device.
#include <map>
#include <memory>
#include <mutex>
#include "platform/Headless.h"
#include "platform/common/SerialKinds.h"
#include "platform/common/SerialPeer.h"

namespace platform::headless {
namespace {

class TestPeer : public serial::PeerDevice {
 public:
  explicit TestPeer(PeerAnswer answer) : answer_(std::move(answer)) {}
  using PeerDevice::Send;
  using PeerDevice::SetCts;
  using PeerDevice::Vanish;
  using PeerDevice::Revive;
  using PeerDevice::Hold;

  int opens = 0;

  std::string Take() {
    std::lock_guard lock(m_);
    std::string out;
    out.swap(sent_);
    return out;
  }

 protected:
  void Received(const std::string& bytes) override {
    {
      std::lock_guard lock(m_);
      sent_ += bytes;
    }
    if (answer_) Send(answer_(bytes));
  }

 private:
  PeerAnswer answer_;
  std::mutex m_;
  std::string sent_;
};

// The driver owns the device it opened; the test keeps reaching the same peer by name.
class PeerHandle : public SerialDevice {
 public:
  PeerHandle(std::shared_ptr<TestPeer> peer, bool stream)
      : peer_(std::move(peer)), stream_(stream) {}
  void Wait(int timeoutMs, bool forWrite) override { peer_->Wait(timeoutMs, forWrite); }
  int Read(uint8_t* buf, int max) override { return peer_->Read(buf, max); }
  int Write(const uint8_t* data, int len) override { return peer_->Write(data, len); }
  bool Cts() override { return peer_->Cts(); }
  void Wake() override { peer_->Wake(); }
  bool Stream() const override { return stream_; }

 private:
  std::shared_ptr<TestPeer> peer_;
  bool stream_;
};

std::map<std::string, std::shared_ptr<TestPeer>>& Peers() {
  static std::map<std::string, std::shared_ptr<TestPeer>> peers;
  return peers;
}

std::shared_ptr<TestPeer> Find(const std::string& name) {
  auto it = Peers().find(name);
  return it == Peers().end() ? nullptr : it->second;
}

}  // namespace

void PeerAdd(const std::string& name, PeerAnswer answer) {
  Peers()[name] = std::make_shared<TestPeer>(std::move(answer));
}

void PeerSend(const std::string& name, const std::string& bytes) {
  if (auto p = Find(name)) p->Send(bytes);
}

std::string PeerTake(const std::string& name) {
  auto p = Find(name);
  return p ? p->Take() : std::string();
}

void PeerSetCts(const std::string& name, bool on) {
  if (auto p = Find(name)) p->SetCts(on);
}

void PeerVanish(const std::string& name) {
  if (auto p = Find(name)) p->Vanish();
}

void PeerRevive(const std::string& name) {
  if (auto p = Find(name)) p->Revive();
}

void PeerHold(const std::string& name, bool on) {
  if (auto p = Find(name)) p->Hold(on);
}

int PeerOpens(const std::string& name) {
  auto p = Find(name);
  return p ? p->opens : 0;
}

void PeersClear() { Peers().clear(); }

}  // namespace platform::headless

namespace platform {

std::unique_ptr<SerialDevice> SerialOpen(const std::string& name, const SerialSettings& settings,
                                         std::string& error) {
  const bool stream = name.rfind("stream:", 0) == 0;
  if (stream || name.rfind("peer:", 0) == 0) {
    auto peer = headless::Find(name.substr(name.find(':') + 1));
    if (!peer) {
      error = name + ": no such peer";
      return nullptr;
    }
    ++peer->opens;
    return std::make_unique<headless::PeerHandle>(peer, stream);
  }
  return serial::OpenCommonKind(name, settings, error);
}

}  // namespace platform
