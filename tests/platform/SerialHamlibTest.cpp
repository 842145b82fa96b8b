// SPDX-License-Identifier: MIT
// Ports bound to hamlib: names that cannot be opened, the dummy rig answering through the
// device as the I/O thread drives it, and rigctld that is not there, stops answering or goes.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <random>
#include <string>
#include <thread>
#include <vector>
#include "platform/Serial.h"
#include "platform/common/SerialKinds.h"

extern char** environ;

using namespace platform;

namespace {

// Sends one command and collects the reply, waiting on the device as the I/O thread does,
// for at most about WAITS x 10 ms.
std::string Transact(SerialDevice& dev, const std::string& command, int waits = 300) {
  dev.Write(reinterpret_cast<const uint8_t*>(command.data()), static_cast<int>(command.size()));
  std::string got;
  uint8_t buf[256];
  for (int i = 0; i < waits && got.find(';') == std::string::npos; ++i) {
    dev.Wait(10, false);
    int n = dev.Read(buf, sizeof buf);
    if (n < 0) break;
    got.append(reinterpret_cast<char*>(buf), static_cast<size_t>(n));
  }
  return got;
}

// The status reply's layout: "IF", 11 frequency digits, positions 14-28 the link ignores,
// 29 transmit, 30 mode, 31 function (VFO), 32 scan, 33 split, 34-37 tone and shift, ";".
std::string StatusReply(const std::string& hz11, char tx, char mode, char function, char split) {
  return std::string("IF") + hz11 + "00000+000000000" + tx + mode + function + "0" + split +
         "0000;";
}

// Waits as the I/O thread does until the device drops CTS, for at most ~5 s.
bool DropsCts(SerialDevice& dev) {
  for (int i = 0; i < 500; ++i) {
    if (!dev.Cts()) return true;
    dev.Wait(10, false);
  }
  return false;
}

// Every test of a hamlib port needs the plug-in; without it the test says it was skipped.
constexpr const char* kNoPlugin = "the hamlib plug-in is not installed";

std::unique_ptr<SerialDevice> Open(const std::string& name) {
  std::string error;
  auto dev = SerialOpen(name, {}, error);
  EXPECT_TRUE(dev) << name << ": " << error;
  return dev;
}

// A loopback port nobody uses at the moment, drawn at random: the system's own choice of a
// free port is often the same for tests that ask at the same time.
int FreePort() {
  static std::mt19937 draw(std::random_device{}());
  for (;;) {
    int port = std::uniform_int_distribution<int>(20000, 59999)(draw);
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool free = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    if (free) return port;
  }
}

// Whether the process listens on the loopback port, from the system's socket table and the
// process's open sockets: a probe connection would be a client of its own to rigctld, which a
// client right after it may trip, and another test's rigctld may hold the same port.
bool ListeningIn(pid_t pid, int port) {
  std::ifstream table("/proc/net/tcp");
  char local[32];
  std::snprintf(local, sizeof local, "0100007F:%04X", port);
  std::string line, inode;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, address, remote, state, queues, timer, retransmits, uid, timeout;
    fields >> slot >> address >> remote >> state >> queues >> timer >> retransmits >> uid >>
        timeout >> inode;
    if (address == local && state == "0A") break;
    inode.clear();
  }
  if (inode.empty()) return false;
  const std::string socket = "socket:[" + inode + "]";
  std::error_code ignored;
  for (const auto& fd : std::filesystem::directory_iterator(
           "/proc/" + std::to_string(pid) + "/fd", ignored)) {
    if (std::filesystem::read_symlink(fd.path(), ignored).string() == socket) return true;
  }
  return false;
}

// rigctld with hamlib's dummy rig on a loopback port, for the life of the object.
class Rigctld {
 public:
  Rigctld() : port_(FreePort()) {
    std::string portText = std::to_string(port_);
    const char* argv[] = {"rigctld", "-m", "1", "-T", "127.0.0.1", "-t", portText.c_str(), nullptr};
    if (posix_spawnp(&pid_, "rigctld", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
      pid_ = 0;
    for (int i = 0; pid_ && i < 300 && !ListeningIn(pid_, port_); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~Rigctld() { Kill(); }
  // Listening itself, and still alive: not another rigctld that took the port first.
  bool Up() const {
    return pid_ && waitpid(pid_, nullptr, WNOHANG) == 0 && ListeningIn(pid_, port_);
  }
  std::string Name() const { return "rigctld:127.0.0.1:" + std::to_string(port_); }
  // Stops rigctld, or lets it go on, and waits until it has.
  void Stop(bool stop) {
    if (!pid_) return;
    kill(pid_, stop ? SIGSTOP : SIGCONT);
    int status = 0;
    waitpid(pid_, &status, stop ? WUNTRACED : WCONTINUED);
  }
  void Kill() {
    if (!pid_) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  int Port() const { return port_; }

 private:
  int port_;
  pid_t pid_ = 0;
};

// rigctl sets the rig behind rigctld at PORT, as another program or the operator would; true
// when it went well.
bool Rigctl(int port, std::vector<std::string> args) {
  std::string where = "127.0.0.1:" + std::to_string(port);
  std::vector<const char*> argv = {"rigctl", "-m", "2", "-r", where.c_str()};
  for (const std::string& a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "rigctl", nullptr, nullptr, const_cast<char**>(argv.data()), environ) != 0)
    return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A listening loopback socket on a free port, -1 when none could be had.
int ListenOnFreePort(int& port) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof a;
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 8) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) != 0) {
    close(fd);
    return -1;
  }
  port = ntohs(a.sin_port);
  return fd;
}

// A proxy in front of rigctld that passes every line on but one kind: as an older rigctld is,
// it refuses "get_vfo_info" (counting the refusals), or, as a busy one may, it cuts the first
// connection that asks for rigctld's state (which hamlib's open does).
class RigctldProxy {
 public:
  enum Fault { kRefuseVfoInfo, kCutFirstOpen };
  RigctldProxy(int rigctldPort, Fault fault) : back_(rigctldPort), fault_(fault) {
    listener_ = ListenOnFreePort(port_);
    if (listener_ >= 0) accepting_ = std::thread([this] { Accept(); });
  }
  ~RigctldProxy() {
    stop_ = true;
    if (listener_ >= 0) shutdown(listener_, SHUT_RDWR);
    if (accepting_.joinable()) accepting_.join();
    for (std::thread& t : links_) t.join();
    if (listener_ >= 0) close(listener_);
  }
  std::string Name() const { return "rigctld:127.0.0.1:" + std::to_string(port_); }
  int Refused() {
    std::lock_guard lock(m_);
    return refused_;
  }
  int Cut() {
    std::lock_guard lock(m_);
    return cut_;
  }

 private:
  void Accept() {
    for (;;) {
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0 || stop_) {
        if (client >= 0) close(client);
        return;
      }
      links_.emplace_back([this, client] { Carry(client); });
    }
  }
  // One client's connection: lines to rigctld, but for the refused command, and back.
  void Carry(int client) {
    int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(back_));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string line;
    bool stopped = false;
    if (connect(server, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
      while (!stop_ && !stopped) {
        pollfd p[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
        if (poll(p, 2, 100) < 0) break;
        char buf[4096];
        if (p[1].revents) {
          ssize_t n = recv(server, buf, sizeof buf, 0);
          if (n <= 0 || send(client, buf, static_cast<size_t>(n), MSG_NOSIGNAL) != n) break;
        }
        if (!p[0].revents) continue;
        ssize_t n = recv(client, buf, sizeof buf, 0);
        if (n <= 0) break;
        line.append(buf, static_cast<size_t>(n));
        for (size_t end; (end = line.find('\n')) != std::string::npos; line.erase(0, end + 1)) {
          std::string one = line.substr(0, end + 1);
          if (fault_ == kCutFirstOpen && one.find("dump_state") != std::string::npos && CutNow()) {
            stopped = true;
            break;
          }
          if (fault_ == kRefuseVfoInfo && one.find("get_vfo_info") != std::string::npos) {
            {
              std::lock_guard lock(m_);
              ++refused_;
            }
            one = "RPRT -11\n";
            send(client, one.data(), one.size(), MSG_NOSIGNAL);
          } else {
            send(server, one.data(), one.size(), MSG_NOSIGNAL);
          }
        }
      }
    }
    close(server);
    close(client);
  }
  bool CutNow() {
    std::lock_guard lock(m_);
    return cut_++ == 0;
  }

  int back_;
  Fault fault_;
  int port_ = 0;
  int listener_ = -1;
  std::atomic<bool> stop_{false};
  std::thread accepting_;
  std::vector<std::thread> links_;
  std::mutex m_;
  int refused_ = 0;
  int cut_ = 0;
};

// Waits as the I/O thread does until the status reply is WANTED, for at most about 30 s; the
// last reply.
std::string StatusOnceItIs(SerialDevice& dev, const std::string& wanted) {
  std::string got;
  for (int i = 0; i < 3000 && got != wanted; ++i) {
    got = Transact(dev, "IF;", 1);
    dev.Wait(10, false);
  }
  return got;
}

TEST(SerialHamlibTest, NamesThatCannotBeOpenedSayWhy) {
  if (!serial::HamlibInstalled()) GTEST_SKIP() << kNoPlugin;
  struct Case { const char* name; const char* reason; };
  const Case cases[] = {
      {"hamlib:99999:/dev/null", "hamlib:99999:/dev/null: no such rig model (rigctl -l)"},
      {"hamlib:x1:/dev/ttyUSB0", "expected hamlib:MODEL:DEVICE[:BAUD]"},
      {"hamlib::/dev/ttyUSB0", "expected hamlib:MODEL:DEVICE[:BAUD]"},
      {"rigctld:localhost", "expected rigctld:HOST:PORT"},
      {"rigctld:localhost:port", "expected rigctld:HOST:PORT"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(SerialOpen(c.name, {}, error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << " gave " << error;
  }
}

TEST(SerialHamlibTest, DummyRigAnswersThroughTheDeviceAndNamesItself) {
  if (!serial::HamlibInstalled()) GTEST_SKIP() << kNoPlugin;
  auto dev = Open("hamlib:1");
  ASSERT_TRUE(dev);
  EXPECT_EQ(dev->ModelName(), "Dummy");
  EXPECT_TRUE(dev->Cts());
  EXPECT_EQ(Transact(*dev, "ID;"), "ID009;");
  EXPECT_EQ(Transact(*dev, "FA00007025000;", 20), "");  // a set command has no reply
  EXPECT_EQ(Transact(*dev, "FA;"), "FA00007025000;");
  // Two queries in one write are answered in turn, at once.
  EXPECT_EQ(Transact(*dev, "ID;FA;"), "ID009;FA00007025000;");
  // Noise without a ";" is dropped once it is longer than any command.
  EXPECT_EQ(Transact(*dev, std::string(300, 'x'), 5), "");
  EXPECT_EQ(Transact(*dev, "ID;"), "ID009;");
}

TEST(SerialHamlibTest, ADeviceThatDoesNotExistDropsCtsWithTheReason) {
  if (!serial::HamlibInstalled()) GTEST_SKIP() << kNoPlugin;
  auto dev = Open("hamlib:3073:/nonexistent/ttyUSB9:19200");
  ASSERT_TRUE(dev);
  ASSERT_TRUE(DropsCts(*dev));
  EXPECT_NE(dev->Fault().find("hamlib:3073:/nonexistent/ttyUSB9:19200: cannot open"),
            std::string::npos) << dev->Fault();
  uint8_t buf[8];
  EXPECT_EQ(dev->Read(buf, sizeof buf), -1);
  EXPECT_EQ(dev->Write(buf, 1), -1);
}

TEST(SerialHamlibTest, RigctldNotListeningDropsCts) {
  if (!serial::HamlibInstalled()) GTEST_SKIP() << kNoPlugin;
  std::string name = "rigctld:127.0.0.1:" + std::to_string(FreePort());
  auto dev = Open(name);
  ASSERT_TRUE(dev);
  ASSERT_TRUE(DropsCts(*dev));
  EXPECT_EQ(dev->Fault().rfind(name + ": cannot open", 0), 0u) << dev->Fault();
}

TEST(SerialHamlibTest, RigctldThatStopsAnsweringIsASilentRadioAndOneThatGoesIsLost) {
  if (!serial::HamlibInstalled()) GTEST_SKIP() << kNoPlugin;
  Rigctld rigctld;
  if (!rigctld.Up()) GTEST_SKIP() << "rigctld (libhamlib-utils) did not start";
  auto dev = Open(rigctld.Name());
  ASSERT_TRUE(dev);
  EXPECT_EQ(Transact(*dev, "ID;"), "ID009;") << "rigctld took a connection";
  EXPECT_EQ(Transact(*dev, "FA00014074000;", 20), "");
  EXPECT_EQ(Transact(*dev, "FB00003525000;", 20), "");
  // Each VFO is addressed on its own, not the current one twice.
  EXPECT_EQ(Transact(*dev, "FA;"), "FA00014074000;") << dev->Fault();
  EXPECT_EQ(Transact(*dev, "FB;"), "FB00003525000;");
  EXPECT_EQ(dev->ModelName(), "Dummy") << "the rig behind rigctld, not hamlib's network model";

  rigctld.Stop(true);  // still connected, no longer answering
  // The link's queries are answered at once from the last reading, which grows old: the
  // device says so within a few seconds.
  EXPECT_EQ(Transact(*dev, "IF;", 5).substr(0, 13), "IF00014074000");
  EXPECT_FALSE(dev->Stale());
  bool stale = false;
  for (int i = 0; i < 600 && !stale; ++i) {
    dev->Wait(10, false);
    stale = dev->Stale();
  }
  EXPECT_TRUE(stale);
  EXPECT_TRUE(dev->Cts());
  rigctld.Stop(false);
  EXPECT_EQ(Transact(*dev, "FA;"), "FA00014074000;");

  rigctld.Kill();
  Transact(*dev, "IF;", 50);
  ASSERT_TRUE(DropsCts(*dev));
  EXPECT_EQ(dev->Fault().rfind(rigctld.Name() + ":", 0), 0u) << dev->Fault();
}

// The port reads the frequency and mode every second and the VFO, split and the other VFO
// more rarely; what the operator changes on the rig reaches every answer all the same.
TEST(SerialHamlibTest, WhatTheRigChangesReachesEveryAnswer) {
  if (!serial::HamlibInstalled()) GTEST_SKIP() << kNoPlugin;
  Rigctld rigctld;
  if (!rigctld.Up()) GTEST_SKIP() << "rigctld (libhamlib-utils) did not start";
  auto dev = Open(rigctld.Name());
  ASSERT_TRUE(dev);
  ASSERT_EQ(Transact(*dev, "ID;"), "ID009;");
  ASSERT_TRUE(Rigctl(rigctld.Port(), {"F", "14074000", "M", "USB", "2400"}));
  EXPECT_EQ(StatusOnceItIs(*dev, StatusReply("00014074000", '0', '2', '0', '0')),
            StatusReply("00014074000", '0', '2', '0', '0'));

  // Over to VFO B, on 7.025 MHz CW: the status names VFO B, each VFO's query has its own.
  ASSERT_TRUE(Rigctl(rigctld.Port(), {"V", "VFOB"}));
  ASSERT_TRUE(Rigctl(rigctld.Port(), {"F", "7025000", "M", "CW", "500"}));
  EXPECT_EQ(StatusOnceItIs(*dev, StatusReply("00007025000", '0', '3', '1', '0')),
            StatusReply("00007025000", '0', '3', '1', '0')) << dev->Fault();
  EXPECT_EQ(Transact(*dev, "FB;"), "FB00007025000;");
  EXPECT_EQ(Transact(*dev, "FA;"), "FA00014074000;");

  // Back to VFO A, transmitting on VFO B.
  ASSERT_TRUE(Rigctl(rigctld.Port(), {"V", "VFOA"}));
  ASSERT_TRUE(Rigctl(rigctld.Port(), {"S", "1", "VFOB"}));
  EXPECT_EQ(StatusOnceItIs(*dev, StatusReply("00014074000", '0', '2', '0', '1')),
            StatusReply("00014074000", '0', '2', '0', '1'));
  EXPECT_EQ(Transact(*dev, "FB;"), "FB00007025000;");
}

// A rigctld that cannot tell the frequency, mode and split in one answer is read through
// hamlib's separate calls, and not asked again.
TEST(SerialHamlibTest, ARigctldWithoutVfoInfoIsReadCallByCall) {
  if (!serial::HamlibInstalled()) GTEST_SKIP() << kNoPlugin;
  Rigctld rigctld;
  if (!rigctld.Up()) GTEST_SKIP() << "rigctld (libhamlib-utils) did not start";
  RigctldProxy older(rigctld.Port(), RigctldProxy::kRefuseVfoInfo);
  auto dev = Open(older.Name());
  ASSERT_TRUE(dev);
  ASSERT_EQ(Transact(*dev, "ID;"), "ID009;");
  ASSERT_TRUE(Rigctl(rigctld.Port(), {"F", "21074000", "M", "USB", "2400"}));
  EXPECT_EQ(StatusOnceItIs(*dev, StatusReply("00021074000", '0', '2', '0', '0')),
            StatusReply("00021074000", '0', '2', '0', '0')) << dev->Fault();
  ASSERT_TRUE(Rigctl(rigctld.Port(), {"F", "3525000", "M", "CW", "500"}));
  EXPECT_EQ(StatusOnceItIs(*dev, StatusReply("00003525000", '0', '3', '0', '0')),
            StatusReply("00003525000", '0', '3', '0', '0'));
  EXPECT_EQ(Transact(*dev, "FA;"), "FA00003525000;");
  EXPECT_EQ(older.Refused(), 1);
}

TEST(SerialHamlibTest, AnOpenThatRigctldCutsIsTriedAgain) {
  if (!serial::HamlibInstalled()) GTEST_SKIP() << kNoPlugin;
  Rigctld rigctld;
  if (!rigctld.Up()) GTEST_SKIP() << "rigctld (libhamlib-utils) did not start";
  RigctldProxy busy(rigctld.Port(), RigctldProxy::kCutFirstOpen);
  auto dev = Open(busy.Name());
  ASSERT_TRUE(dev);
  ASSERT_EQ(Transact(*dev, "ID;"), "ID009;");
  ASSERT_TRUE(Rigctl(rigctld.Port(), {"F", "14074000", "M", "USB", "2400"}));
  const std::string status = StatusReply("00014074000", '0', '2', '0', '0');
  EXPECT_EQ(StatusOnceItIs(*dev, status), status) << dev->Fault();
  EXPECT_TRUE(dev->Cts()) << dev->Fault();
  EXPECT_GE(busy.Cut(), 1);
}

TEST(SerialHamlibTest, WhatTheLinkGaveUpOnIsNotAnsweredLate) {
  if (!serial::HamlibInstalled()) GTEST_SKIP() << kNoPlugin;
  Rigctld rigctld;
  if (!rigctld.Up()) GTEST_SKIP() << "rigctld (libhamlib-utils) did not start";
  auto dev = Open(rigctld.Name());
  ASSERT_TRUE(dev);
  // The port is open and has made the set command once the query behind it is answered.
  ASSERT_EQ(Transact(*dev, "FA00014074000;FA;"), "FA00014074000;");
  // The port's I/O thread, while the test plays the radio link.
  std::atomic<bool> stop{false};
  std::thread io([&] {
    while (!stop) dev->Wait(10, false);
  });
  auto write = [&](const std::string& command) {
    dev->Write(reinterpret_cast<const uint8_t*>(command.data()), static_cast<int>(command.size()));
  };
  rigctld.Stop(true);
  for (const char* command : {"IF;", "IF;", "FA00007000000;", "FB;", "IF;"}) write(command);
  rigctld.Stop(false);
  // One reply only, to the last query, and it shows the frequency set before it. Replies to
  // what came before it would come first, as the port makes commands in turn.
  std::string got;
  uint8_t buf[256];
  for (int i = 0; i < 3000 && got.find(';') == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    int n = dev->Read(buf, sizeof buf);
    if (n > 0) got.append(reinterpret_cast<char*>(buf), static_cast<size_t>(n));
  }
  // And nothing after it: once the I/O thread has stopped, whatever it made is there to read.
  stop = true;
  dev->Wake();
  io.join();
  for (int n; (n = dev->Read(buf, sizeof buf)) > 0;)
    got.append(reinterpret_cast<char*>(buf), static_cast<size_t>(n));
  EXPECT_EQ(got.size(), 38u) << got;
  EXPECT_EQ(got.rfind("IF00007000000", 0), 0u) << got;
}

TEST(SerialHamlibTest, WithoutThePluginThePortsSaySo) {
  if (serial::HamlibInstalled()) GTEST_SKIP() << "the hamlib plug-in is installed";
  for (const char* name : {"hamlib:1", "rigctld:127.0.0.1:4532"}) {
    std::string error;
    EXPECT_FALSE(SerialOpen(name, {}, error));
    EXPECT_EQ(error, std::string(name) + ": hamlib support is not installed");
  }
}

}  // namespace
