// SPDX-License-Identifier: MIT
// The pop-up <Ctrl> Commands menu of the logging screens: running the shell programs or a
// shell, the notepad and the worked-before view, chosen by a letter while Ctrl is held.
#include <string>
#include "state/ProgramState.h"
#include "platform/Clock.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/Mouse.h"
#include "screen/ToolkitHooks.h"
#include "screen/Video.h"

namespace {

constexpr int kScanR = 19;
constexpr int kScanT = 20;
constexpr int kScanP = 25;
constexpr int kScanS = 31;
constexpr int kScanD = 32;
constexpr int kScanV = 47;
constexpr int kScanN = 49;
constexpr int kScanW = 17;   // not shown in the box: the award standings
constexpr int kScanG = 34;   // not shown in the box: a message to the group's positions

constexpr int kRequestNotepad = 5;
constexpr int kRequestWorkedBefore = 6;
constexpr int kRequestAwards = 7;
constexpr int kRequestTalk = 8;

// The menu waits up to 100 polls of 10 ms each, about a second, for the letter.
constexpr int kPolls = 100;
constexpr int kPollMs = 10;
constexpr int64_t kRedrawMs = 1000;

bool drawnOnce = false;
int64_t lastDrawnMs = 0;

// Scan code of the first key within the polls, 0 when none came.
int WaitForLetter() {
  ScreenParams& sp = Params();
  std::string keys;
  for (int i = 0; i < kPolls; ++i) {
    InputPoll(sp, keys);
    if (!keys.empty()) return sp.keyCode;
    platform::IdleWait(kPollMs);
  }
  return 0;
}

std::string ShellProgram(int which) {
  return ToolkitHook().shellProgram ? ToolkitHook().shellProgram(which) : "";
}

void Run(const std::string& command) {
  if (ToolkitHook().runProgram) ToolkitHook().runProgram(command);
}

// True when the window was there to be opened.
bool Called(const std::function<bool()>& window) { return window && window(); }

void HoldRadio(bool hold) {
  if (ToolkitHook().holdRadio) ToolkitHook().holdRadio(hold);
}

}  // namespace

void DrawCtrlCommandBox() {
  const ScreenAttributes& a = Attrs();
  DrawBox(50, 80, 11, 19, 3, a.normal, a.highlight, 0);
  PrintAt(kTitleRule, 11, 50, a.normal);
  PrintAt(" <Ctrl> Commands ", 11, 57, a.normal);
  const std::string lines[] = {
      "^D = DOS",
      "^N = Note Pad",
      "^P = PacketCluster (tm)",
      "^R = " + ShellProgram(1).substr(0, 23),
      "^S = " + ShellProgram(2).substr(0, 23),
      "^T = TNC Control",
      "^V = View if Worked Before",
  };
  int row = 12;
  for (const std::string& line : lines) PrintAt(line, row++, 52, 0);
  PrintAt("\xCF", 19, 50, 0);
}

void CtrlCommandMenu(int& request) {
  HoldRadio(true);
  const int64_t now = platform::MonotonicMs();
  if (request != 0 || !drawnOnce || now - lastDrawnMs >= kRedrawMs) {
    drawnOnce = true;
    lastDrawnMs = now;
    DrawCtrlCommandBox();
  }

  const int scan = WaitForLetter();
  request = -1;
  switch (scan) {
    case kScanR: Run(ShellProgram(1)); break;
    case kScanS: Run(ShellProgram(2)); break;
    case kScanD: Run(""); break;
    // The screen the terminal or the window leaves behind must be redrawn, and a spot
    // picked there is taken by that redraw, so these count as a program run.
    case kScanT: request = Called(ToolkitHook().tncTerminal) ? -1 : 0; break;
    case kScanP: request = Called(ToolkitHook().packetCluster) ? -1 : 0; break;
    case kScanN: request = kRequestNotepad; break;
    case kScanV: request = kRequestWorkedBefore; break;
    case kScanW: request = kRequestAwards; break;
    case kScanG: request = kRequestTalk; break;
    default: request = 0; break;
  }

  HoldRadio(false);
}
