// SPDX-License-Identifier: MIT
// Terminal input: bytes read from the terminal without blocking, decoded into keys and mouse
// reports, the Esc delay that tells Alt+key from a lone Esc, and the one idle wait, which
// sleeps in poll(2) until input, a resize or a watched descriptor wakes it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <ncurses.h>
#include <vector>
#include "platform/Clock.h"
#include "platform/Lifecycle.h"
#include "platform/Mouse.h"
#include "platform/TermInput.h"
#include "platform/common/IdleWake.h"
#include "platform/common/InputQueue.h"
#include "platform/terminal/TerminalState.h"

namespace platform {
namespace {

// How long an Esc waits for the key that would make it Alt+key.
constexpr int64_t kEscDelayMs = 40;
constexpr int kMickeysPerCell = 8;
// Polls that come quicker than this after the terminal was found quiet do not ask it again,
// so that an idle program makes one system call per idle wait.
constexpr int64_t kRecheckMs = 3;
// Without the terminal (before it opens, while a child runs) only IdleWake can end the wait
// early, so it sleeps no longer than the old polling period.
constexpr int kClosedPollMs = 20;

struct Input {
  bool open = false;
  TermDecoder decoder;
  int64_t pendingSince = 0;        // when the unfinished sequence began to wait
  int64_t quietAt = -1000;         // when the terminal last had nothing to read
  int resizePipe[2] = {-1, -1};
  std::vector<int> watched;        // descriptors that also end the idle wait
  bool mouseOn = false;
  int buttons = 0;                 // held now
  int latched = 0;                 // pressed since the last MouseRead
  int col = 1, row = 1;
  int motionX = 0, motionY = 0;    // mickeys since the last count
};

Input& In() {
  static Input input;
  return input;
}

void WriteTerminal(const char* text) {
  fflush(stdout);
  if (write(STDOUT_FILENO, text, std::strlen(text)) < 0) {
  }
}

void MoveMouse(int col, int row) {
  Input& in = In();
  in.motionX += (col - in.col) * kMickeysPerCell;
  in.motionY += (row - in.row) * kMickeysPerCell;
  in.col = col;
  in.row = row;
}

void ApplyEvents(const std::vector<TermEvent>& events) {
  Input& in = In();
  for (const TermEvent& ev : events) {
    switch (ev.kind) {
      case TermEvent::Kind::Key:
        input::PushKey(ev.key);
        break;
      case TermEvent::Kind::ScrollLockToggle:
        input::ToggleScrollLock();
        break;
      case TermEvent::Kind::MousePress:
        MoveMouse(ev.col, ev.row);
        in.buttons |= ev.button;
        in.latched |= ev.button;
        break;
      case TermEvent::Kind::MouseRelease:
        MoveMouse(ev.col, ev.row);
        in.buttons &= ev.button ? ~ev.button : 0;
        break;
      case TermEvent::Kind::MouseMove:
        MoveMouse(ev.col, ev.row);
        break;
    }
  }
}

volatile sig_atomic_t resizePending = 0;

void TakeResize() {
  if (!resizePending) return;
  resizePending = 0;
  char buf[64];
  while (read(In().resizePipe[0], buf, sizeof buf) > 0) {
  }
  terminal::ScreenResized();
}

// Reads what the terminal has sent; ends the program when the terminal has gone away. Unless
// forced, a terminal found quiet a moment ago is not asked again.
void ReadTerminal(bool force = false) {
  Input& in = In();
  if (!in.open) return;
  TakeResize();
  static std::vector<TermEvent> events;
  events.clear();
  char buf[4096];
  int64_t now = MonotonicMs();
  bool ask = force || now - in.quietAt >= kRecheckMs;
  while (ask) {
    // Asked with poll, not by making the terminal non-blocking: that flag would be shared
    // with the output side and cut screen updates short when the terminal is slow.
    pollfd pfd{STDIN_FILENO, POLLIN, 0};
    int ready = poll(&pfd, 1, 0);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || !(pfd.revents & (POLLIN | POLLHUP))) {
      in.quietAt = now;
      break;
    }
    ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    // End of input, or a terminal that has been closed (EIO): nobody is left to answer.
    if (n == 0 || (n < 0 && errno == EIO)) {
      PlatformStop();
      std::_Exit(1);
    }
    if (n < 0) {
      in.quietAt = now;
      break;
    }
    bool wasPending = TermDecodePending(in.decoder);
    TermDecode(in.decoder, std::string(buf, static_cast<size_t>(n)), events);
    if (TermDecodePending(in.decoder) && !wasPending) in.pendingSince = MonotonicMs();
    if (static_cast<size_t>(n) < sizeof buf) break;
  }
  if (TermDecodePending(in.decoder) && MonotonicMs() - in.pendingSince >= kEscDelayMs)
    TermDecodeTimeout(in.decoder, events);
  ApplyEvents(events);
}

}  // namespace

namespace terminal {

void InputOpen() {
  Input& in = In();
  if (in.resizePipe[0] < 0) {
    if (pipe2(in.resizePipe, O_NONBLOCK | O_CLOEXEC) != 0) in.resizePipe[0] = in.resizePipe[1] = -1;
  }
  in.open = true;
}

void InputClose() {
  Input& in = In();
  in.open = false;
}

void NoteResize() {
  resizePending = 1;
  int fd = In().resizePipe[1];
  if (fd >= 0) {
    char c = 'r';
    if (write(fd, &c, 1) < 0) {
    }
  }
}

bool MouseAvailable() {
  if (!ScreenIsOpen()) return false;
  const char* kmous = tigetstr(const_cast<char*>("kmous"));
  return kmous && kmous != reinterpret_cast<char*>(-1) && *kmous;
}

void MouseModeOn() {
  if (!MouseAvailable()) return;
  // Any-motion tracking with SGR coordinates, so motion is reported and columns are not
  // limited to 223.
  WriteTerminal("\033[?1003h\033[?1006h");
  In().mouseOn = true;
}

void MouseModeOff() {
  if (!In().mouseOn) return;
  WriteTerminal("\033[?1006l\033[?1003l");
  In().mouseOn = false;
  In().buttons = In().latched = 0;
}

}  // namespace terminal

namespace backend {

void PollInput() {
  terminal::ScreenRender(false);
  ReadTerminal();
}

void DiscardInput() { ReadTerminal(true); }

void KeysTaken() { terminal::ScreenTakeBack(); }

}  // namespace backend

namespace {

// The pipe behind IdleWake; made once, whichever thread comes first.
int WakeFd(int end) {
  static int fds[2] = {-1, -1};
  static const bool made = pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0;
  return made ? fds[end] : -1;
}

void DrainWake() {
  char buf[64];
  while (read(WakeFd(0), buf, sizeof buf) > 0) {
  }
}

}  // namespace

void IdleWake() {
  char c = 1;
  if (WakeFd(1) >= 0 && write(WakeFd(1), &c, 1) < 0) {
    // The pipe is full: a wake is pending already.
  }
}

void IdleWait(int maxMs) {
  Input& in = In();
  terminal::ScreenRender(false);
  int timeout = idle::SleepLimitMs(maxMs);
  if (!in.open) {
    pollfd wake{WakeFd(0), POLLIN, 0};
    poll(&wake, 1, std::max(1, std::min(timeout, kClosedPollMs)));
    DrainWake();
    idle::Woke();
    return;
  }
  if (TermDecodePending(in.decoder)) {
    int64_t left = kEscDelayMs - (MonotonicMs() - in.pendingSince);
    if (left < 0) left = 0;
    if (left < timeout) timeout = static_cast<int>(left);
  }
  static std::vector<pollfd> fds;
  fds.clear();
  fds.push_back({STDIN_FILENO, POLLIN, 0});
  if (in.resizePipe[0] >= 0) fds.push_back({in.resizePipe[0], POLLIN, 0});
  for (int fd : in.watched) fds.push_back({fd, POLLIN, 0});
  if (WakeFd(0) >= 0) fds.push_back({WakeFd(0), POLLIN, 0});
  int n = poll(fds.data(), fds.size(), timeout);
  DrainWake();
  idle::Woke();
  if (n > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) && !(fds[0].revents & POLLIN)) {
    PlatformStop();
    std::_Exit(1);
  }
  if (n == 0) {
    in.quietAt = MonotonicMs();
  } else if (n > 0 && (fds[0].revents & POLLIN)) {
    ReadTerminal(true);
    return;
  }
  ReadTerminal();
}

void IdleWatchFd(int fd, bool on) {
  std::vector<int>& w = In().watched;
  for (auto it = w.begin(); it != w.end(); ++it) {
    if (*it == fd) {
      if (on) return;
      w.erase(it);
      return;
    }
  }
  if (on) w.push_back(fd);
}

int MouseDetect() { return terminal::MouseAvailable() ? 2 : 0; }

MouseReading MouseRead() {
  ReadTerminal();
  Input& in = In();
  MouseReading reading;
  reading.col = in.col < 1 ? 1 : in.col > 80 ? 80 : in.col;
  reading.row = in.row < 1 ? 1 : in.row > 25 ? 25 : in.row;
  reading.buttons = in.buttons | in.latched;
  in.latched = 0;
  if (reading.buttons) terminal::ScreenTakeBack();
  return reading;
}

void MouseMotionCounts(int& horizontal, int& vertical) {
  ReadTerminal();
  horizontal = In().motionX;
  vertical = In().motionY;
  In().motionX = In().motionY = 0;
}

void MouseSetPointer(int col, int row) {
  In().col = col;
  In().row = row;
}

void MouseShowPointer(bool) {}

}  // namespace platform
