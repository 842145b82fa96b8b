// SPDX-License-Identifier: MIT
// Writing dupe-wbl's lines straight into the cells, in light grey on black as the shell
// routine left the screen; the keyboard through the platform's idle wait.
#include "dupe/DupeScreen.h"
#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "platform/Video.h"

namespace {

constexpr uint8_t kAttr = 0x07;
constexpr uint8_t kEscChar = 27;
constexpr int64_t kProgressMs = 200;

}  // namespace

void DupeShow(int row, int col, const std::string& text) {
  platform::VideoMemory& video = platform::Video();
  if (row < 1 || row > platform::kScreenRows) return;
  for (size_t i = 0; i < text.size(); ++i) {
    const int c = col + static_cast<int>(i);
    if (c < 1 || c > platform::kScreenCols) break;
    video.cells[row - 1][c - 1] = {static_cast<uint8_t>(text[i]), kAttr};
  }
}

void DupeTitle() { DupeShow(2, 28, "LOG-WBL CONTEST MODULE"); }

bool DupeProgressDue() {
  static int64_t shownAt = 0;
  static bool shown = false;
  const int64_t now = platform::MonotonicMs();
  if (shown && now - shownAt < kProgressMs) return false;
  shown = true;
  shownAt = now;
  return true;
}

bool DupeEscWaiting() {
  platform::KeyEvent key;
  if (!platform::KeyPeek(key) || key.ch != kEscChar) return false;
  platform::KeyRead(key);
  return true;
}

char DupeWaitKey() {
  platform::KeyEvent key;
  for (;;) {
    if (platform::KeyRead(key)) {
      if (platform::VideoShown()) return static_cast<char>(key.ch);
      continue;
    }
    platform::IdleWait();
  }
}
