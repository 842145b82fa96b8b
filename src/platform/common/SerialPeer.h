// SPDX-License-Identifier: MIT
// A serial device whose far end lives inside the program: what the program writes goes to
// Received, and what the peer answers with Send waits for the program to read.
#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include "platform/Serial.h"

namespace platform::serial {

class PeerDevice : public SerialDevice {
 public:
  void Wait(int timeoutMs, bool forWrite) override;
  int Read(uint8_t* buf, int max) override;
  int Write(const uint8_t* data, int len) override;
  bool Cts() override;
  void Wake() override;

 protected:
  // Called with the bytes the program wrote; answers through Send.
  virtual void Received(const std::string& bytes) = 0;
  void Send(const std::string& bytes);
  void SetCts(bool on);
  void Vanish();  // the device is gone: reads fail, writes fail, CTS off
  void Revive();  // the device is back for the next open
  void Hold(bool on);  // while held the peer takes no bytes, as a device that cannot send

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::string pending_;
  bool cts_ = true;
  bool gone_ = false;
  bool woken_ = false;
  bool held_ = false;
};

}  // namespace platform::serial
