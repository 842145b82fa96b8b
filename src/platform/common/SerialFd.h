// SPDX-License-Identifier: MIT
// A serial device on a file descriptor (terminal device, socket): poll(2) for the wait, a
// pipe to wake it, non-blocking reads and writes.
#pragma once
#include "platform/Serial.h"

namespace platform::serial {

class FdDevice : public SerialDevice {
 public:
  // Takes the descriptor, made non-blocking and close-on-exec. On a stream a read of 0 bytes
  // is its end; a terminal device in raw mode reads 0 bytes whenever nothing is waiting.
  FdDevice(int fd, bool stream);
  ~FdDevice() override;
  void Wait(int timeoutMs, bool forWrite) override;
  int Read(uint8_t* buf, int max) override;
  int Write(const uint8_t* data, int len) override;
  bool Cts() override { return !gone_; }
  void Wake() override;
  bool Stream() const override { return stream_; }

 protected:
  int fd_;
  bool gone_ = false;
  bool stream_;

 private:
  int wake_[2] = {-1, -1};
};

}  // namespace platform::serial
