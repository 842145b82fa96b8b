// SPDX-License-Identifier: MIT
// Time, the speaker, the printer and child programs on a real terminal.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <ncurses.h>
#include "platform/Clock.h"
#include "platform/Lifecycle.h"
#include "platform/Printer.h"
#include "platform/Process.h"
#include "platform/Sound.h"
#include "platform/common/PrinterDevice.h"
#include "platform/terminal/TerminalState.h"

namespace platform {
namespace {

// Tone lengths arrive in ticks: 9.1 ticks become 500 ms, and from 18.2 ticks on the cap of 1000 ms
// below holds.
constexpr double kTicksPerSecond = 18.2;
constexpr int kLongestToneMs = 1000;

// Waits for the child, with the keyboard signals left to it as system(3) does.
int WaitForChild(pid_t pid) {
  struct sigaction ignore, oldInt, oldQuit;
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ignore.sa_flags = 0;
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);
  int status = 0;
  pid_t got;
  // A signal handled meanwhile can interrupt the wait; giving up then would leave the child
  // running beside the program.
  while ((got = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
  }
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  if (got < 0) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // Death by a signal is reported the way shells do it: SIGKILL (9) gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

LocalDateTime LocalNow() {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  // The program asks for the time on every poll; the calendar is worked out once a second.
  static time_t cachedSecond = -1;
  static struct tm tm;
  // Only the calendar fields are reused; the hundredths come from the fresh clock reading on each
  // call.
  if (ts.tv_sec != cachedSecond) {
    localtime_r(&ts.tv_sec, &tm);
    cachedSecond = ts.tv_sec;
  }
  LocalDateTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  // A leap second may arrive as 60 and is reported as 59.
  t.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;
  t.hundredths = static_cast<int>(ts.tv_nsec / 10000000);
  t.weekday = tm.tm_wday;
  return t;
}

double SecondsSinceMidnight() {
  LocalDateTime t = LocalNow();
  return t.hour * 3600.0 + t.minute * 60.0 + t.second + t.hundredths / 100.0;
}

int64_t MonotonicMs() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void SleepMs(int ms) {
  if (ms <= 0) return;
  struct timespec ts{ms / 1000, (ms % 1000) * 1000000L};
  // An interrupted sleep leaves the remaining time in ts, so the retry sleeps only the rest.
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

void Tone(int hertz, double ticks) {
  // Drawn first, because the sleep below would hold back pending screen changes.
  terminal::ScreenRender(false);
  if (terminal::ScreenIsOpen()) beep();
  int ms = static_cast<int>(ticks * 1000.0 / kTicksPerSecond);
  SleepMs(ms > kLongestToneMs ? kLongestToneMs : ms);
}

void ToneStart(int, double) {
  terminal::ScreenRender(false);
  if (terminal::ScreenIsOpen()) beep();
}

bool PrinterOpen() { return printer::DeviceOpen(printer::Target()); }
bool PrinterWrite(const std::string& bytes) { return printer::DeviceWrite(bytes); }
bool PrinterClose() { return printer::DeviceClose(); }

int RunShellCommand(const std::string& command) {
  const std::string shell = command.empty() ? InteractiveShellPath() : ShellPath();
  // A pipe closed by exec tells a child that could not start from one that ran.
  int report[2];
  // Made before the screen is given up, so a failure here returns with the display untouched.
  if (pipe2(report, O_CLOEXEC) != 0) return -1;
  PlatformSuspend();
  pid_t pid = fork();
  if (pid == 0) {
    close(report[0]);
    // Ignored signals stay ignored across exec, so without this the child would inherit the
    // program's ignored SIGPIPE and SIGXFSZ.
    for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGWINCH, SIGTSTP, SIGXFSZ})
      signal(sig, SIG_DFL);
    if (command.empty()) {
      execl(shell.c_str(), shell.c_str(), "-i", static_cast<char*>(nullptr));
    } else {
      execl(shell.c_str(), "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    }
    int err = errno;
    if (write(report[1], &err, sizeof err) < 0) {
    }
    // Unlike exit, this skips the atexit handler and the stdio buffers copied from the parent, so
    // the child does not shut down the parent's screen.
    _exit(127);
  }
  // While the parent held this end open, the read below would never see end of file after a
  // successful exec.
  close(report[1]);
  int status = -1;
  if (pid > 0) {
    int err = 0;
    ssize_t n;
    while ((n = read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    status = WaitForChild(pid);
    // An errno arrived, so exec failed: the result is -1 instead of the child's 127, which a
    // command may also return itself.
    if (n > 0) status = -1;
  }
  close(report[0]);
  // Reached after a failed fork too, so each suspend is matched.
  PlatformResume();
  return status;
}

}  // namespace platform
