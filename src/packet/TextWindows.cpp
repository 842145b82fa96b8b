// SPDX-License-Identifier: MIT
// The scrolling text windows: definition, colour, cursor and the teletype writer with its
// control characters, wrap, scroll and bell.
#include "packet/TextWindows.h"

#include <algorithm>
#include <cstdint>
#include "platform/Clock.h"
#include "platform/Sound.h"
#include "platform/Video.h"

namespace {

constexpr int kWindows = 2;
constexpr int kUndefinedTop = 0xFF;
constexpr int kPages = 4;
constexpr int kTabWidth = 8;

constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kBell = 7;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kTab = 9;
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kFormFeed = 12;

// The BIOS bell, and the two short speaker tones (divisors 0F00h and 2800h of 1.19 MHz).
constexpr int kBiosBellHz = 896;
constexpr double kBiosBellTicks = 2;
constexpr int kHighToneHz = 311;
constexpr int kLowToneHz = 117;
constexpr double kShortToneTicks = 1;

// Limits and cursor are 0-based screen positions, as the window block holds them.
struct TextWindow {
  int page = 0;
  int top = kUndefinedTop;
  int left = 0;
  int bottom = 0;
  int right = 0;
  int row = 0;
  int col = 0;
  uint8_t attribute = 0x07;
  int tabWidth = kTabWidth;
};

struct WindowState {
  TextWindow windows[kWindows];
  int bellMode = kBellTones;
};

WindowState& Windows() {
  static WindowState state;
  return state;
}

// Cells are addressed as in video memory, row-major, so column 81 of a row is the first cell
// of the next row. Only page 0 is on the screen; the other pages and offsets outside the
// screen are not written.
platform::Cell* CellAt(const TextWindow& w, int row, int col) {
  if (w.page != 0) return nullptr;
  int offset = row * platform::kScreenCols + col;
  if (row < 0 || col < 0 || offset >= platform::kScreenRows * platform::kScreenCols) return nullptr;
  return &platform::Video().cells[offset / platform::kScreenCols][offset % platform::kScreenCols];
}

// The BIOS scroll works on the part of the window that lies on the screen.
void ScrollUp(const TextWindow& w, bool clearAll) {
  if (w.page != 0) return;
  int top = std::max(w.top, 0), bottom = std::min(w.bottom, platform::kScreenRows - 1);
  int left = std::max(w.left, 0), right = std::min(w.right, platform::kScreenCols - 1);
  if (top > bottom || left > right) return;
  platform::Cell (*cells)[platform::kScreenCols] = platform::Video().cells;
  if (!clearAll) {
    for (int r = top; r < bottom; ++r)
      std::copy(&cells[r + 1][left], &cells[r + 1][right + 1], &cells[r][left]);
  }
  for (int r = clearAll ? top : bottom; r <= bottom; ++r)
    std::fill(&cells[r][left], &cells[r][right + 1], platform::Cell{' ', w.attribute});
}

void MoveHardwareCursor(const TextWindow& w) {
  if (w.page != 0) return;
  platform::VideoMemory& v = platform::Video();
  v.cursorRow = std::clamp(w.row + 1, 1, platform::kScreenRows);
  v.cursorCol = std::clamp(w.col + 1, 1, platform::kScreenCols);
}

// Bells come from the air, so they are started and not waited for, and one is enough for
// all the bells of one text: a node or a noisy channel sending hundreds of them must not
// hold the screen or the keys.
void SoundBell() {
  switch (Windows().bellMode) {
    case kBellBios:
      platform::ToneStart(kBiosBellHz, kBiosBellTicks);
      break;
    case kBellTones:
      platform::ToneStart(kHighToneHz, kShortToneTicks);
      platform::ToneStart(kLowToneHz, kShortToneTicks);
      break;
    default:
      break;
  }
}

void LineFeed(TextWindow& w) {
  if (w.row >= w.bottom) {
    ScrollUp(w, false);
  } else {
    ++w.row;
  }
}

void NewLine(TextWindow& w) {
  w.col = w.left;
  LineFeed(w);
}

// Tab stops every tab width columns, counted from the window's left column.
void Tab(TextWindow& w) {
  int next = w.left + ((w.col - w.left) / w.tabWidth + 1) * w.tabWidth;
  if (next > w.right) {
    NewLine(w);
  } else {
    w.col = next;
  }
}

void PutChar(TextWindow& w, uint8_t c, bool& rang) {
  switch (c) {
    case kCarriageReturn: w.col = w.left; break;
    case kBell:
      if (!rang) SoundBell();
      rang = true;
      break;
    case kBackspace: if (w.col != w.left) --w.col; break;
    case kTab: Tab(w); break;
    case kLineFeed: LineFeed(w); break;
    case kFormFeed:
      ScrollUp(w, true);
      w.row = w.top;
      w.col = w.left;
      break;
    default:
      if (platform::Cell* cell = CellAt(w, w.row, w.col)) *cell = platform::Cell{c, w.attribute};
      if (++w.col > w.right) NewLine(w);
      break;
  }
}

TextWindow* WindowOf(int window) {
  if (window < 1 || window > kWindows) return nullptr;
  return &Windows().windows[window - 1];
}

}  // namespace

int WinDefine(int window, int page, int top, int left, int bottom, int right) {
  TextWindow* w = WindowOf(window);
  if (!w) return kWinBadNumber;
  if (page < 0 || page >= kPages) return kWinBadPage;
  // A monochrome adapter has one page.
  w->page = platform::VideoHasColour() ? page : 0;
  w->top = top - 1;
  w->left = left - 1;
  w->bottom = bottom - 1;
  w->right = right - 1;
  w->row = w->top;
  w->col = w->left;
  return kWinOk;
}

int WinColour(int window, int attribute) {
  TextWindow* w = WindowOf(window);
  if (!w) return kWinBadNumber;
  w->attribute = static_cast<uint8_t>(attribute);
  return kWinOk;
}

int WinLocate(int window, int row, int col) {
  TextWindow* w = WindowOf(window);
  if (!w) return kWinBadNumber;
  if (w->top == kUndefinedTop) return kWinUndefined;
  w->row = std::clamp(row - 1, w->top, std::max(w->top, w->bottom));
  w->col = std::clamp(col - 1, w->left, std::max(w->left, w->right));
  MoveHardwareCursor(*w);
  return kWinOk;
}

int WinWhere(int window, int& row, int& col) {
  TextWindow* w = WindowOf(window);
  if (!w) return kWinBadNumber;
  row = w->row + 1;
  col = w->col + 1;
  return kWinOk;
}

int WinPrint(int window, const std::string& text) {
  TextWindow* w = WindowOf(window);
  if (!w) return kWinBadNumber;
  if (w->top == kUndefinedTop) return kWinUndefined;
  bool rang = false;
  for (char c : text) PutChar(*w, static_cast<uint8_t>(c), rang);
  MoveHardwareCursor(*w);
  return kWinOk;
}

void SetBellMode(int mode) { Windows().bellMode = mode; }

void WinReset() { Windows() = WindowState(); }
