// SPDX-License-Identifier: MIT
// The terminal backend's start and end: program mode on, and the terminal left clean on every
// way out (normal end, exit, a fatal message, a signal, an uncaught exception).
#include <signal.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <ncurses.h>
#include <string>
#include "platform/Lifecycle.h"
#include "platform/common/SerialKinds.h"
#include "platform/terminal/TerminalState.h"

namespace platform {
namespace {

struct Life {
  bool started = false;
  bool atexitDone = false;
  struct termios saved;             // the terminal mode before the program started
  bool haveSaved = false;
  char restoreText[256] = {0};      // written by the signal handler: mouse off, screen back
  size_t restoreLength = 0;
  std::string name = "log-wbl";     // leads the messages written to the terminal
};

Life& L() {
  static Life life;
  return life;
}

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Adds a terminfo string without its delay marks ("$<2>"), which only tputs understands.
void AppendRestore(const char* text) {
  Life& l = L();
  if (!text || text == reinterpret_cast<char*>(-1)) return;
  std::string plain;
  for (const char* p = text; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end) {
        p = end;
        continue;
      }
    }
    plain += *p;
  }
  if (l.restoreLength + plain.size() >= sizeof l.restoreText) return;
  std::memcpy(l.restoreText + l.restoreLength, plain.data(), plain.size());
  l.restoreLength += plain.size();
}

// Prepared at start, so that the signal handler only calls async-signal-safe functions.
void PrepareRestoreText() {
  L().restoreLength = 0;
  AppendRestore("\033[?1006l\033[?1003l\033[0 q");
  AppendRestore(tigetstr(const_cast<char*>("sgr0")));
  AppendRestore(tigetstr(const_cast<char*>("rmcup")));
  AppendRestore(tigetstr(const_cast<char*>("cnorm")));
  AppendRestore("\r\n");
}

void OnEndSignal(int sig) {
  terminal::RestoreFromSignal();
  serial::RestoreLinesFromSignal();  // the radio and TNC lines, as a normal end does
  signal(sig, SIG_DFL);
  raise(sig);
  _exit(128 + sig);
}

void OnResize(int) { terminal::NoteResize(); }

void OnTerminate() {
  PlatformStop();
  std::fprintf(stderr, "%s: unexpected internal error\n", L().name.c_str());
  std::abort();
}

void InstallSignals() {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = OnEndSignal;
  for (int sig : kEndSignals) sigaction(sig, &sa, nullptr);
  sa.sa_flags = SA_RESETHAND;
  for (int sig : kCrashSignals) sigaction(sig, &sa, nullptr);
  sa.sa_flags = SA_RESTART;
  sa.sa_handler = OnResize;
  sigaction(SIGWINCH, &sa, nullptr);
  signal(SIGPIPE, SIG_IGN);
  // Past a file-size limit a write then fails with EFBIG (disk full to the error trap)
  // instead of ending the program with the terminal left in its screen mode.
  signal(SIGXFSZ, SIG_IGN);
}

void StopAtExit() { PlatformStop(); }

}  // namespace

namespace terminal {

void RestoreFromSignal() {
  Life& l = L();
  if (!l.started) return;
  if (l.restoreLength && write(STDOUT_FILENO, l.restoreText, l.restoreLength) < 0) {
  }
  if (l.haveSaved) tcsetattr(STDIN_FILENO, TCSANOW, &l.saved);
}

}  // namespace terminal

void PlatformStartCommandLine() { signal(SIGXFSZ, SIG_IGN); }

void PlatformSetName(const std::string& name) { L().name = name; }

void PlatformEndWithParent() {
  const pid_t parent = getppid();
  prctl(PR_SET_PDEATHSIG, SIGHUP);
  // The parent may have gone before the request was made.
  if (getppid() != parent) raise(SIGHUP);
}

void PlatformStart() {
  Life& l = L();
  if (l.started) return;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: needs a terminal\n", l.name.c_str());
    std::exit(1);
  }
  l.haveSaved = tcgetattr(STDIN_FILENO, &l.saved) == 0;
  if (!terminal::ScreenOpen(stdout, stdin, nullptr)) {
    std::fprintf(stderr, "%s: cannot use this terminal (check TERM)\n", l.name.c_str());
    std::exit(1);
  }
  PrepareRestoreText();
  l.started = true;
  terminal::InputOpen();
  terminal::MouseModeOn();
  InstallSignals();
  std::set_terminate(OnTerminate);
  if (!l.atexitDone) {
    std::atexit(StopAtExit);
    l.atexitDone = true;
  }
  terminal::ScreenRender(true);
}

void PlatformStop() {
  Life& l = L();
  if (!l.started) return;
  l.started = false;
  terminal::MouseModeOff();
  terminal::InputClose();
  terminal::ScreenClose();
  if (l.haveSaved) tcsetattr(STDIN_FILENO, TCSANOW, &l.saved);
  std::fflush(stdout);
}

void PlatformSuspend() {
  if (!L().started) return;
  terminal::MouseModeOff();
  terminal::InputClose();
  terminal::ScreenSuspend();
}

void PlatformResume() {
  if (!L().started) return;
  terminal::ScreenResume();
  terminal::InputOpen();
  terminal::MouseModeOn();
}

[[noreturn]] void PlatformFatal(const std::string& message) {
  PlatformStop();
  std::fprintf(stderr, "%s\n", message.c_str());
  std::exit(1);
}

}  // namespace platform
