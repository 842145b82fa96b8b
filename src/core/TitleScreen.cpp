// SPDX-License-Identifier: MIT
// The title screen: frames, the LOG-WBL logo in double-line characters, the version, the
// start tone and the key prompt.
#include "core/TitleScreen.h"
#include <algorithm>
#include <string>
#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "platform/Sound.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/Mouse.h"
#include "screen/Video.h"
#include "setup/Config.h"

namespace {

constexpr int kLogoRow = 15;
constexpr int kLogoCol = 28;
constexpr int kLogoLines = 4;
constexpr int kFrameMs = 45;   // the animation uncovers one column of the logo per frame

const char* const kVersion = "Version 4.06\xD0";
const char* const kRadioNotice = " Turn on your radio and interface and";

// "LOG-WBL" drawn with the double-line box characters, four rows high.
const std::string kLogo[kLogoLines] = {
    "\xBA   \xC9\xCD\xBB \xC9\xCD\xCD     \xBA   \xBA \xC9\xCD\xBB \xBA  ",
    "\xBA   \xBA \xBA \xBA       \xBA   \xBA \xCC\xCD\xB9 \xBA  ",
    "\xBA   \xBA \xBA \xBA \xBB \xCD\xCD\xCD \xBA \xBA \xBA \xBA \xBA \xBA  ",
    "\xC8\xCD\xCD \xC8\xCD\xBC \xC8\xCD\xBC     \xC8\xCD\xCA\xCD\xBC \xC8\xCD\xBC \xC8\xCD\xCD",
};

// Waits up to ms for the next frame; true when a key cut the animation short (the key stays
// waiting, so it also answers the prompt).
bool FrameDelay(int ms) {
  const int64_t deadline = platform::MonotonicMs() + ms;
  for (;;) {
    platform::KeyEvent key;
    if (platform::KeyPeek(key)) return true;
    const int64_t left = deadline - platform::MonotonicMs();
    if (left <= 0) return false;
    platform::IdleWait(static_cast<int>(left));
  }
}

void ShowLogoColumns(int count) {
  for (int line = 0; line < kLogoLines; ++line) {
    PrintAt(kLogo[line].substr(0, count), kLogoRow + line, kLogoCol, Attrs().highlight);
  }
}

void AnimateLogo() {
  const int width = static_cast<int>(kLogo[0].size());
  for (int shown = 1; shown < width; ++shown) {
    ShowLogoColumns(shown);
    if (FrameDelay(kFrameMs)) break;
  }
  ShowLogoColumns(width);
}

}  // namespace

void TitleScreen() {
  MouseHide();
  HideCursor();
  const int normal = Attrs().normal;
  DrawBox(1, 80, 1, 25, 2, normal, normal, 0);
  DrawBox(16, 65, 13, 22, 0xDB, normal, normal, 0);
  AnimateLogo();
  PrintAt(kVersion, 19, 35, normal);
  platform::Tone(1500, 1);
  if (Cfg().radioPresent) {
    PrintAt(kRadioNotice, 25, 17, Attrs().highlight);
    HitAnyKey(25, 54);
  } else {
    HitAnyKey(25, 36);
  }
}
