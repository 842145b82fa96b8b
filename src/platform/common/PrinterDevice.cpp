// SPDX-License-Identifier: MIT
// Printer output to a file, a device or a command. A command's own output goes to /dev/null
// so that it cannot write over the screen; its failure or death is a printer fault.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/common/PrinterDevice.h"

namespace platform::printer {
namespace {

struct Device {
  int fd = -1;
  pid_t child = -1;
};

Device& Dev() {
  static Device device;
  return device;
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
  Dev().fd = fds[1];
  Dev().child = pid;
  return true;
}

}  // namespace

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
  Dev().fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0666);
  return Dev().fd >= 0;
}

bool DeviceWrite(const std::string& bytes) {
  if (Dev().fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(Dev().fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool DeviceClose() {
  bool ok = true;
  if (Dev().fd >= 0 && close(Dev().fd) != 0 && errno != EINTR) ok = false;
  Dev().fd = -1;
  if (Dev().child > 0) {
    // A printer command that fails or dies lost what it was given: a printer fault.
    int status = 0;
    pid_t done;
    while ((done = waitpid(Dev().child, &status, 0)) < 0 && errno == EINTR) {
    }
    if (done != Dev().child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
  }
  Dev().child = -1;
  return ok;
}

}  // namespace platform::printer
