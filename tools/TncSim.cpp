// SPDX-License-Identifier: MIT
// A TNC or telnet DX cluster for tests and demos, on a pty or a TCP port:
//   TncSim (--pty LINK | --tcp PORT) --feed FILE --record FILE [--greet TEXT]
// Bytes appended to the feed file are sent to the program as they appear (node text, spot
// lines); every byte the program sends is appended to the record file. --pty makes LINK a
// symbolic link to the pty's device; --tcp listens on 127.0.0.1 and takes one connection at a
// time, greeting each with TEXT.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Options {
  std::string ptyLink;
  int tcpPort = 0;
  std::string feed;
  std::string record;
  std::string greet;
};

volatile std::sig_atomic_t stop = 0;

void Usage() {
  std::fprintf(stderr,
               "usage: TncSim (--pty LINK | --tcp PORT) --feed FILE --record FILE [--greet TEXT]\n");
  std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string key = argv[i], value = argv[i + 1];
    if (key == "--pty") o.ptyLink = value;
    else if (key == "--tcp") o.tcpPort = std::atoi(value.c_str());
    else if (key == "--feed") o.feed = value;
    else if (key == "--record") o.record = value;
    else if (key == "--greet") o.greet = value;
    else Usage();
  }
  if ((o.ptyLink.empty() == (o.tcpPort == 0)) || o.feed.empty() || o.record.empty()) Usage();
  return o;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd p{fd, POLLOUT, 0};
      poll(&p, 1, 100);
      continue;
    }
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// New bytes of the feed file since the last call.
std::string ReadFeed(const std::string& path, off_t& offset) {
  std::string out;
  int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return out;
  char buf[4096];
  for (;;) {
    ssize_t n = pread(fd, buf, sizeof buf, offset);
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
    offset += n;
  }
  close(fd);
  return out;
}

void Record(int fd, const char* data, ssize_t n) {
  if (n > 0) WriteAll(fd, std::string(data, static_cast<size_t>(n)));
}

// A pty whose other end stays open here, so the program can close and reopen it.
int OpenPty(const std::string& link, int& slave) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return -1;
  const char* name = ptsname(master);
  if (!name) return -1;
  slave = open(name, O_RDWR | O_NOCTTY);
  termios t{};
  if (slave >= 0 && tcgetattr(slave, &t) == 0) {
    cfmakeraw(&t);
    tcsetattr(slave, TCSANOW, &t);
  }
  unlink(link.c_str());
  if (symlink(name, link.c_str()) != 0) return -1;
  fcntl(master, F_SETFL, O_NONBLOCK);
  return master;
}

int Listen(int port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 1) != 0)
    return -1;
  return fd;
}

}  // namespace

int main(int argc, char** argv) {
  Options o = ParseOptions(argc, argv);
  std::signal(SIGTERM, [](int) { stop = 1; });
  std::signal(SIGINT, [](int) { stop = 1; });
  std::signal(SIGPIPE, SIG_IGN);
  int record = open(o.record.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (record < 0) {
    std::perror(o.record.c_str());
    return 1;
  }
  // Text already in the feed when the simulator starts is sent as well.
  off_t feedOffset = 0;
  int slave = -1, listener = -1, peer = -1;
  if (!o.ptyLink.empty()) {
    peer = OpenPty(o.ptyLink, slave);
  } else {
    listener = Listen(o.tcpPort);
  }
  if (peer < 0 && listener < 0) {
    std::perror("TncSim");
    return 1;
  }
  std::string pending;   // feed text waiting for a TCP connection
  char buf[4096];
  while (!stop) {
    pending += ReadFeed(o.feed, feedOffset);
    if (peer >= 0 && !pending.empty()) {
      if (WriteAll(peer, pending)) pending.clear();
    }
    pollfd fds[1] = {{peer >= 0 ? peer : listener, POLLIN, 0}};
    if (poll(fds, 1, 20) <= 0) continue;
    if (peer < 0) {
      peer = accept(listener, nullptr, nullptr);
      if (peer >= 0) {
        fcntl(peer, F_SETFL, O_NONBLOCK);
        if (!o.greet.empty()) WriteAll(peer, o.greet + "\r\n");
      }
      continue;
    }
    ssize_t n = read(peer, buf, sizeof buf);
    if (n > 0) {
      Record(record, buf, n);
    } else if (n == 0 || (errno != EAGAIN && errno != EINTR && errno != EIO)) {
      if (listener >= 0) {   // the program closed the port: wait for the next connection
        close(peer);
        peer = -1;
      }
    }
  }
  if (!o.ptyLink.empty()) unlink(o.ptyLink.c_str());
  return 0;
}
