// SPDX-License-Identifier: MIT
// The in-program serial peer: a byte queue towards the program, guarded for the I/O thread.
#include "platform/common/SerialPeer.h"
#include <algorithm>
#include <chrono>
#include <cstring>

namespace platform::serial {

// Returns early for a wake, a vanished device, bytes to read or, with forWrite, a peer not held;
// otherwise after timeoutMs.
void PeerDevice::Wait(int timeoutMs, bool forWrite) {
  std::unique_lock lock(m_);
  cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this, forWrite] {
    return woken_ || gone_ || !pending_.empty() || (forWrite && !held_);
  });
  // Cleared under the lock, so a Wake that came before the wait still ends it, but only once.
  woken_ = false;
}

int PeerDevice::Read(uint8_t* buf, int max) {
  std::lock_guard lock(m_);
  if (gone_) return -1;
  // With 6 bytes pending and max 4, this returns 4 and leaves 2; an empty queue gives 0, not an
  // error.
  int n = std::min(max, static_cast<int>(pending_.size()));
  std::memcpy(buf, pending_.data(), static_cast<size_t>(n));
  pending_.erase(0, static_cast<size_t>(n));
  return n;
}

int PeerDevice::Write(const uint8_t* data, int len) {
  {
    std::lock_guard lock(m_);
    if (gone_) return -1;
    if (held_) return 0;
  }
  // Runs with m_ released, because an answer through Send locks the same non-recursive mutex.
  Received(std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(len)));
  return len;
}

void PeerDevice::Hold(bool on) {
  std::lock_guard lock(m_);
  held_ = on;
  cv_.notify_all();
}

bool PeerDevice::Cts() {
  std::lock_guard lock(m_);
  return cts_ && !gone_;
}

void PeerDevice::Wake() {
  std::lock_guard lock(m_);
  woken_ = true;
  cv_.notify_all();
}

void PeerDevice::Send(const std::string& bytes) {
  std::lock_guard lock(m_);
  if (gone_) return;
  pending_ += bytes;
  cv_.notify_all();
}

void PeerDevice::SetCts(bool on) {
  std::lock_guard lock(m_);
  cts_ = on;
}

// The queue starts empty, since Vanish cleared it and Send drops bytes while gone_; held_ and cts_
// keep their values.
void PeerDevice::Revive() {
  std::lock_guard lock(m_);
  gone_ = false;
}

void PeerDevice::Vanish() {
  std::lock_guard lock(m_);
  gone_ = true;
  pending_.clear();
  cv_.notify_all();
}

}  // namespace platform::serial
