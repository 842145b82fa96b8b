// SPDX-License-Identifier: MIT
// Serial devices behind the program's port numbers: a terminal device, a TCP stream, or a peer
// inside the program, chosen by the device's name. The serial driver is their only user.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

struct SerialSettings {
  long baud = 4800;
  int parity = 0;    // 0 none, 1 odd, 2 even, 3 mark, 4 space
  int stopBits = 1;
  int dataBits = 8;
};

// One open device. Wait may run on the port's I/O thread while Read and Write run on another
// thread, but Read and Write are never called at the same time.
class SerialDevice {
 public:
  virtual ~SerialDevice() = default;
  // Returns when bytes can be read (or, with forWrite, written), the device is gone, Wake was
  // called, or after timeoutMs.
  virtual void Wait(int timeoutMs, bool forWrite) = 0;
  // Takes up to max waiting bytes without blocking: the count, 0 when none, -1 when gone.
  virtual int Read(uint8_t* buf, int max) = 0;
  // Sends what the device takes without blocking: the count taken, -1 when gone.
  virtual int Write(const uint8_t* data, int len) = 0;
  // Clear to send: the modem line where the device has one, else always on.
  virtual bool Cts() = 0;
  // Ends a Wait early.
  virtual void Wake() = 0;
  // A stream (TCP) has no line that held bytes before it was opened: what comes first is its
  // peer's greeting and must not be dropped as old input.
  virtual bool Stream() const { return false; }
  // Connected to its far end: false while a stream is still connecting.
  virtual bool Linked() { return true; }
  // Why the device stopped working, for the operator; "" while it works or has no account.
  virtual std::string Fault() { return ""; }
  // The name of the radio behind the device when the device knows it, else "".
  virtual std::string ModelName() { return ""; }
  // True when the device's frequency field holds every MHz digit of the 11 (a rig driven by
  // hamlib covers any band); a radio of the model table has its model's width.
  virtual bool WholeFrequency() { return false; }
  // True when the device's last reading of the rig is too old to trust.
  virtual bool Stale() { return false; }
  // True when the device's lines and bytes change only while its own Wait runs, which then
  // returns: its I/O thread need not look at them between wake-ups.
  virtual bool WakesOnChange() { return false; }
};

// The device name of a port: LOGWBL_COM1 ... LOGWBL_COM16, default /dev/ttyS0 ... /dev/ttyS15.
std::string SerialPortName(int port);

// Opens a device by name: "tcp:HOST:PORT" connects a TCP stream, "hamlib:MODEL:DEVICE[:BAUD]"
// and "rigctld:HOST:PORT" put a rig driven by hamlib behind the port, any other name is a
// terminal device path. Null with a reason in error when it cannot be opened.
std::unique_ptr<SerialDevice> SerialOpen(const std::string& name, const SerialSettings& settings,
                                         std::string& error);

}  // namespace platform
