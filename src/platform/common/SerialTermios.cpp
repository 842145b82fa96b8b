// SPDX-License-Identifier: MIT
// A terminal device (serial port, USB adapter, pty) with the port's line settings in raw
// mode; its previous settings are put back when it is closed.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include "platform/common/SerialFd.h"
#include "platform/common/SerialKinds.h"

namespace platform::serial {
namespace {

speed_t SpeedFor(long baud) {
  switch (baud) {
    case 50: return B50;
    case 75: return B75;
    case 110: return B110;
    case 134: return B134;
    case 150: return B150;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 1800: return B1800;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B9600;  // 2000 and 14400 have no standard speed; the nearest common one
  }
}

class TermiosDevice : public FdDevice {
 public:
  TermiosDevice(int fd, const termios& saved) : FdDevice(fd, false), saved_(saved) {}
  ~TermiosDevice() override { tcsetattr(fd_, TCSANOW, &saved_); }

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
