// SPDX-License-Identifier: MIT
// A mosquitto broker of the test's own on a free loopback port, ended with the test. Tests
// skip (visibly) where mosquitto is not installed.
#pragma once
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <string>
#include <thread>

// Starts mosquitto as a child process on a port the kernel picked, waits until it accepts
// connections, and stops it on destruction. Port() and Url() are of use only after Start() has
// returned true. Binary() gives an empty string where no executable is found, and Start() then
// returns false without forking.
class MosquittoBroker {
 public:
  static std::string Binary() {
    for (const char* path : {"/usr/sbin/mosquitto", "/usr/bin/mosquitto"})
      if (::access(path, X_OK) == 0) return path;
    return "";
  }

  // Starts the broker; false when it could not be started or did not answer.
  bool Start() {
    const std::string binary = Binary();
    if (binary.empty()) return false;
    port_ = FreePort();
    pid_ = ::fork();
    if (pid_ == 0) {
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, 1);
      ::dup2(quiet, 2);
      // execl returns only on failure; _exit then ends the child without running exit handlers or
      // flushing buffers copied from the test process.
      const std::string port = std::to_string(port_);
      ::execl(binary.c_str(), binary.c_str(), "-p", port.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Up to 200 tries with 10 ms pauses give the broker about two seconds to begin listening.
    for (int i = 0; i < 200; ++i) {
      if (Answers()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  ~MosquittoBroker() {
    // The check matters because pid_ is -1 until a fork succeeds, and kill with -1 signals every
    // process it may reach.
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  int Port() const { return port_; }
  std::string Url(const std::string& group) const {
    return "mqtt://127.0.0.1:" + std::to_string(port_) + "/" + group;
  }

 private:
  static int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which makes bind choose a free one; getsockname then tells which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
  }

  bool Answers() const {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
  }

  int port_ = 0;
  pid_t pid_ = -1;
};
