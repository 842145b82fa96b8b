// SPDX-License-Identifier: MIT
// A terminal device (serial port, USB adapter, pty) with the port's line settings in raw
// mode; its previous settings are put back when it is closed.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include "platform/common/SerialFd.h"
#include "platform/common/SerialKinds.h"

namespace platform::serial {
namespace {

struct Speed { long baud; speed_t code; };
constexpr Speed kSpeeds[] = {
    {50, B50},     {75, B75},     {110, B110},   {134, B134},     {150, B150},
    {300, B300},   {600, B600},   {1200, B1200}, {1800, B1800},   {2400, B2400},
    {4800, B4800}, {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600},
    {115200, B115200},
};

// The line speed nearest the baud rate (2000 has 1800, 14400 the faster of its two
// neighbours), since a terminal device takes only these.
speed_t SpeedFor(long baud) {
  const Speed* best = &kSpeeds[0];
  for (const Speed& s : kSpeeds)
    if (std::labs(s.baud - baud) <= std::labs(best->baud - baud)) best = &s;
  return best->code;
}

// The lines open now and their settings from before, for a signal handler to put back: it
// may only look at plain memory and call tcsetattr.
struct SavedLine {
  std::atomic<int> fd{-1};
  termios saved{};
};
SavedLine gSavedLines[4];

void NoteLine(int fd, const termios& saved) {
  constexpr int kTaken = -2;  // the entry is being filled: a signal handler passes it by
  for (SavedLine& l : gSavedLines) {
    int expected = -1;
    if (!l.fd.compare_exchange_strong(expected, kTaken)) continue;
    l.saved = saved;
    l.fd.store(fd);
    return;
  }
}

void ForgetLine(int fd) {
  for (SavedLine& l : gSavedLines) {
    int expected = fd;
    if (l.fd.compare_exchange_strong(expected, -1)) return;
  }
}

class TermiosDevice : public FdDevice {
 public:
  TermiosDevice(int fd, const termios& saved) : FdDevice(fd, false), saved_(saved) {
    NoteLine(fd, saved);
  }
  ~TermiosDevice() override {
    ForgetLine(fd_);
    tcsetattr(fd_, TCSANOW, &saved_);
  }

  bool Cts() override {
    if (gone_) return false;
    int lines = 0;
    // A pty has no modem lines: the ioctl fails and CTS counts as on.
    if (ioctl(fd_, TIOCMGET, &lines) < 0) return errno != EIO;
    return (lines & TIOCM_CTS) != 0;
  }

 private:
  termios saved_;
};

void ApplySettings(termios& t, const SerialSettings& s) {
  cfmakeraw(&t);
  speed_t speed = SpeedFor(s.baud);
  cfsetispeed(&t, speed);
  cfsetospeed(&t, speed);
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cflag &= ~(CSIZE | CSTOPB | PARENB | PARODD | CRTSCTS);
  static const tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
  t.c_cflag |= kSizes[s.dataBits - 5];
  if (s.stopBits == 2) t.c_cflag |= CSTOPB;
#ifdef CMSPAR
  if (s.parity == 3 || s.parity == 4) t.c_cflag |= CMSPAR | PARENB | (s.parity == 3 ? PARODD : 0);
#endif
  if (s.parity == 1) t.c_cflag |= PARENB | PARODD;
  if (s.parity == 2) t.c_cflag |= PARENB;
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
}

}  // namespace

void RestoreLinesFromSignal() {
  for (SavedLine& l : gSavedLines) {
    int fd = l.fd.load();
    if (fd >= 0) tcsetattr(fd, TCSANOW, &l.saved);
  }
}

std::unique_ptr<SerialDevice> OpenTermiosDevice(const std::string& path,
                                                const SerialSettings& settings,
                                                std::string& error) {
  int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = path + ": " + std::strerror(errno);
    return nullptr;
  }
  termios saved{};
  if (tcgetattr(fd, &saved) < 0) {
    error = path + ": not a serial device";
    close(fd);
    return nullptr;
  }
  termios t = saved;
  ApplySettings(t, settings);
  tcsetattr(fd, TCSANOW, &t);
  int lines = TIOCM_DTR | TIOCM_RTS;
  ioctl(fd, TIOCMBIS, &lines);  // DTR and RTS on, as the driver's open has always done
  return std::make_unique<TermiosDevice>(fd, saved);
}

}  // namespace platform::serial
