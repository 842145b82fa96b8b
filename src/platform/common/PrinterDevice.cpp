// SPDX-License-Identifier: MIT
// Printer output to a file, a device or a command. A command's own output goes to /dev/null
// so that it cannot write over the screen; its failure or death is a printer fault. A printer
// that takes nothing for the stall limit (a device off line, a command that stopped reading
// or never ends) is a printer fault too, as the PC's printer time-out was, never a hang.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/common/PrinterDevice.h"

namespace platform::printer {
namespace {

struct Device {
  int fd = -1;
  pid_t child = -1;
  int stallLimitMs = StallLimitMs(std::getenv("LOGWBL_PRINTER_TIMEOUT"));
  bool stalled = false;   // a write gave up: the command is not waited for again
};

Device& Dev() {
  static Device device;
  return device;
}

using Clock = std::chrono::steady_clock;

int MsLeft(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits for the printer command to end, at most the stall limit; one that does not end is
// killed. True when it ended by itself with status 0.
bool WaitForCommand(pid_t child) {
  const int limit = Dev().stalled ? 0 : Dev().stallLimitMs;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limit);
  int status = 0;
  for (;;) {
    pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (done < 0 && errno != EINTR) return false;
    if (MsLeft(deadline) == 0) break;
    poll(nullptr, 0, std::min(50, MsLeft(deadline)));
  }
  kill(-child, SIGKILL);
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return false;
}

bool StartCommand(const std::string& command) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (pid == 0) {
    setpgid(0, 0);   // a group of its own: a command that does not end is ended whole
    dup2(fds[0], STDIN_FILENO);
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    signal(SIGPIPE, SIG_DFL);
    signal(SIGXFSZ, SIG_DFL);
    execl(ShellPath().c_str(), "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[0]);
  fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  Dev().fd = fds[1];
  Dev().child = pid;
  return true;
}

}  // namespace

int StallLimitMs(const char* seconds) {
  constexpr int kDefaultMs = 30000;
  constexpr long kMostSeconds = 3600;
  if (!seconds || !*seconds) return kDefaultMs;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(seconds, &end, 10);
  if (errno != 0 || *end != '\0' || value < 1 || value > kMostSeconds) return kDefaultMs;
  return static_cast<int>(value * 1000);
}

std::string Target() {
  const char* env = std::getenv("LOGWBL_PRINTER");
  if (env && *env) return env;
  return "LPT1.PRN";
}

bool DeviceOpen(const std::string& target) {
  DeviceClose();
  // A printer that goes away must give a fault, not end the program.
  signal(SIGPIPE, SIG_IGN);
  if (!target.empty() && target[0] == '|') return StartCommand(target.substr(1));
  std::string path = ResolvePath(target);
  if (path.empty()) return false;
  Dev().fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                  0666);
  return Dev().fd >= 0;
}

bool DeviceWrite(const std::string& bytes) {
  if (Dev().fd < 0) return false;
  size_t done = 0;
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(Dev().stallLimitMs);
  while (done < bytes.size()) {
    ssize_t n = write(Dev().fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // The printer is busy: wait until it takes more, or give up at the stall limit.
      pollfd out{Dev().fd, POLLOUT, 0};
      const int left = MsLeft(deadline);
      const int ready = left == 0 ? 0 : poll(&out, 1, left);
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0 || (out.revents & (POLLERR | POLLHUP | POLLNVAL))) {
        Dev().stalled = true;
        return false;
      }
      continue;
    }
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
    deadline = Clock::now() + std::chrono::milliseconds(Dev().stallLimitMs);
  }
  return true;
}

void SetStallLimit(int milliseconds) { Dev().stallLimitMs = milliseconds; }

bool DeviceClose() {
  bool ok = true;
  if (Dev().fd >= 0 && close(Dev().fd) != 0 && errno != EINTR) ok = false;
  Dev().fd = -1;
  // A printer command that fails, dies or does not end lost what it was given: a fault.
  if (Dev().child > 0 && !WaitForCommand(Dev().child)) ok = false;
  Dev().stalled = false;
  Dev().child = -1;
  return ok;
}

}  // namespace platform::printer
