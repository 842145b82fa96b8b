// SPDX-License-Identifier: MIT
// The real device kinds behind a port: a pty with the port's line settings, a TCP stream, a
// device that goes away, and names that cannot be opened.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>
#include <cstdlib>
#include <string>
#include <memory>
#include <vector>
#include "platform/Serial.h"
#include "platform/common/SerialKinds.h"

using namespace platform;

namespace {

// Reads what the device has, waiting on it as the I/O thread does, for at most ~5 s.
std::string ReadSome(SerialDevice& dev, size_t want) {
  std::string got;
  uint8_t buf[256];
  for (int i = 0; i < 500 && got.size() < want; ++i) {
    dev.Wait(10, false);
    int n = dev.Read(buf, sizeof buf);
    // A count of 0 only means nothing has arrived yet, so the loop goes on waiting; a negative one
    // means the device is lost, and what was read so far is returned.
    if (n < 0) break;
    got.append(reinterpret_cast<char*>(buf), static_cast<size_t>(n));
  }
  return got;
}

std::string ReadFd(int fd, size_t want) {
  std::string got;
  char buf[256];
  // The bytes may arrive in several pieces, so they are gathered until enough are there. Each poll
  // gives up after 5 s, which turns missing bytes into a short result instead of a hang.
  while (got.size() < want) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 5000) <= 0) break;
    ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<size_t>(n));
  }
  return got;
}

TEST(SerialDevicesTest, PtyTakesTheLineSettingsAndCarriesBytesBothWays) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  // ptsname returns a buffer that a later call may overwrite, so the name is copied at once.
  std::string slave = ptsname(master);
  std::string error;
  // The settings are speed, parity, stop bits and data bits: here 4800 baud, no parity, two stop
  // bits and eight data bits, as the flags read back below confirm.
  auto dev = SerialOpen(slave, {4800, 0, 2, 8}, error);
  ASSERT_TRUE(dev) << error;

  // Line settings belong to the terminal and not to one descriptor, so a second opening of the
  // slave shows what the port has set.
  int fd = open(slave.c_str(), O_RDWR | O_NOCTTY);
  termios t{};
  ASSERT_EQ(tcgetattr(fd, &t), 0);
  close(fd);
  EXPECT_EQ(cfgetospeed(&t), B4800);
  EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_TRUE(t.c_cflag & CSTOPB);
  EXPECT_FALSE(t.c_cflag & PARENB);
  EXPECT_FALSE(t.c_lflag & ICANON) << "raw mode";

  EXPECT_TRUE(dev->Cts()) << "a pty has no modem lines: CTS counts as on";
  uint8_t none[4];
  EXPECT_EQ(dev->Read(none, 4), 0) << "nothing waiting is not the end of the device";
  EXPECT_TRUE(dev->Cts());
  // The text has no line end. In cooked mode the terminal would hold it back until one came, so
  // its arrival also depends on raw mode.
  ASSERT_EQ(write(master, "IF00014025000;", 14), 14);
  EXPECT_EQ(ReadSome(*dev, 14), "IF00014025000;");
  EXPECT_EQ(dev->Write(reinterpret_cast<const uint8_t*>("ID;"), 3), 3);
  EXPECT_EQ(ReadFd(master, 3), "ID;");

  close(master);  // the far end goes away, as an unplugged adapter does
  uint8_t buf[16];
  int n = 0;
  // The loss may take a few waits to show, so the loop allows up to 100 of 10 ms and stops at the
  // first negative read.
  for (int i = 0; i < 100 && n >= 0; ++i) {
    dev->Wait(10, false);
    n = dev->Read(buf, sizeof buf);
  }
  EXPECT_EQ(n, -1);
  EXPECT_FALSE(dev->Cts());
  EXPECT_EQ(dev->Write(buf, 1), -1);
}

TEST(SerialDevicesTest, TcpStreamConnectsByHostAndPort) {
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  // The port is left at 0, so bind picks a free one; getsockname below finds out which.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  socklen_t len = sizeof addr;
  getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
  std::string name = "tcp:127.0.0.1:" + std::to_string(ntohs(addr.sin_port));

  std::string error;
  auto dev = SerialOpen(name, {}, error);
  ASSERT_TRUE(dev) << error;
  // The connection is made by the waits of the port's I/O thread, not by the open.
  EXPECT_FALSE(dev->Linked());
  for (int i = 0; i < 500 && !dev->Linked(); ++i) dev->Wait(10, false);
  ASSERT_TRUE(dev->Linked());
  // The kernel completes the handshake for a listening socket by itself, which is why the device
  // could be linked before this accept.
  int peer = accept(listener, nullptr, nullptr);
  ASSERT_GE(peer, 0);
  EXPECT_TRUE(dev->Cts());
  ASSERT_EQ(write(peer, "DX de K1ABC", 11), 11);
  EXPECT_EQ(ReadSome(*dev, 11), "DX de K1ABC");
  EXPECT_EQ(dev->Write(reinterpret_cast<const uint8_t*>("SH/DX\r"), 6), 6);
  EXPECT_EQ(ReadFd(peer, 6), "SH/DX\r");
  close(peer);
  // Waiting for a byte that never comes gives the device the chance to notice the closed stream
  // before Cts is asked.
  EXPECT_EQ(ReadSome(*dev, 1), "");
  EXPECT_FALSE(dev->Cts()) << "a closed stream is a lost device";
  close(listener);
}

// A node whose listen backlog is full never completes the handshake: neither the open nor a
// wait may hang on it, and bytes written meanwhile are kept for later (0 taken, not lost).
TEST(SerialDevicesTest, TcpStreamThatNeverConnectsHoldsNothingUp) {
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(listener, 0), 0);
  socklen_t len = sizeof addr;
  getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
  // Connections nobody accepts fill the backlog.
  std::vector<int> fillers;
  for (int i = 0; i < 4; ++i) {
    // These sockets do not block, since a connect that finds the backlog full would otherwise hold
    // up the test itself.
    int f = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    connect(f, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    fillers.push_back(f);
  }
  std::string error;
  auto dev = SerialOpen("tcp:127.0.0.1:" + std::to_string(ntohs(addr.sin_port)), {}, error);
  ASSERT_TRUE(dev) << error;
  for (int i = 0; i < 5; ++i) dev->Wait(20, true);
  EXPECT_FALSE(dev->Linked());
  const uint8_t byte = 'x';
  EXPECT_EQ(dev->Write(&byte, 1), 0);
  uint8_t buf[8];
  EXPECT_EQ(dev->Read(buf, sizeof buf), 0);
  for (int f : fillers) close(f);
  close(listener);
}

TEST(SerialDevicesTest, NamesThatCannotBeOpenedGiveAReason) {
  // The names cover a path that does not exist, a device that is not a terminal, and stream names
  // lacking a host, a port or both.
  const char* names[] = {"/nonexistent/ttyUSB9", "/dev/null", "tcp:", "tcp:nohost",
                         "tcp:127.0.0.1:"};
  for (const char* name : names) {
    std::string error;
    EXPECT_FALSE(SerialOpen(name, {}, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

TEST(SerialDevicesTest, PortNamesComeFromTheEnvironment) {
  unsetenv("LOGWBL_COM2");
  // Ports count from 1 and the ttyS devices from 0, so port 2 is ttyS1 when the variable is not
  // set.
  EXPECT_EQ(SerialPortName(2), "/dev/ttyS1");
  setenv("LOGWBL_COM2", "tcp:localhost:7300", 1);
  EXPECT_EQ(SerialPortName(2), "tcp:localhost:7300");
  unsetenv("LOGWBL_COM2");
}

}  // namespace

namespace {

// A pty's slave side opened as a port with SETTINGS; the line's settings while it is open.
termios SettingsWhileOpen(const SerialSettings& settings, std::unique_ptr<SerialDevice>& dev,
                          int& master) {
  // The caller takes over both ends: it has to keep the master open while it uses the port, then
  // reset dev and close the master. Failures are not reported here, so callers check dev before
  // they rely on the returned settings.
  master = posix_openpt(O_RDWR | O_NOCTTY);
  grantpt(master);
  unlockpt(master);
  std::string slave = ptsname(master);
  std::string error;
  dev = SerialOpen(slave, settings, error);
  termios t{};
  int fd = open(slave.c_str(), O_RDWR | O_NOCTTY);
  tcgetattr(fd, &t);
  close(fd);
  return t;
}

TEST(SerialDevicesTest, ABaudRateWithoutALineSpeedTakesTheNearest) {
  // 2000 lies 200 from 1800 and 400 from 2400, so it takes 1800. 14400 lies 4800 from both 9600
  // and 19200, and the tie goes to the faster speed.
  const struct { long baud; speed_t speed; } cases[] = {
      {2000, B1800}, {14400, B19200}, {4800, B4800}, {38400, B38400}, {115200, B115200}};
  for (const auto& c : cases) {
    std::unique_ptr<SerialDevice> dev;
    int master = -1;
    termios t = SettingsWhileOpen({c.baud, 0, 1, 8}, dev, master);
    ASSERT_TRUE(dev);
    EXPECT_EQ(cfgetospeed(&t), c.speed) << c.baud;
    dev.reset();
    close(master);
  }
}

TEST(SerialDevicesTest, TheSignalPathPutsAnOpenLineBack) {
  std::unique_ptr<SerialDevice> dev;
  int master = -1;
  // Two stop bits differ from the pty's own single one, so CSTOPB shows whether the port's
  // settings or the old ones are in force.
  termios before = SettingsWhileOpen({4800, 0, 2, 8}, dev, master);
  ASSERT_TRUE(dev);
  // If the port had never set two stop bits, the check for one at the end would pass without
  // anything having been put back.
  ASSERT_TRUE(before.c_cflag & CSTOPB);
  std::string slave = ptsname(master);
  // The call takes no argument, so it has to find the open line and its old settings from what was
  // kept when the port was opened. The port stays open until after the check, so the change seen
  // comes from this call and not from closing the port.
  serial::RestoreLinesFromSignal();
  int fd = open(slave.c_str(), O_RDWR | O_NOCTTY);
  termios after{};
  tcgetattr(fd, &after);
  close(fd);
  EXPECT_FALSE(after.c_cflag & CSTOPB) << "the pty's own one stop bit is back";
  EXPECT_TRUE(after.c_lflag & ICANON) << "and its cooked mode";
  dev.reset();
  close(master);
}

}  // namespace
