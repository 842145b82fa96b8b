// SPDX-License-Identifier: MIT
// The radio's mode menu (F9): seven modes, CWN as CW with the narrow filter.
#include "state/ProgramState.h"
#include "radio/RadioLink.h"
#include "radio/RadioPanel.h"
#include "radio/RadioState.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/Video.h"

namespace {

// Each label fills exactly kItemWidth characters, so item i starts at (i - 1) * 5: CW, item 3, is
// cut from offset 10.
constexpr const char* kItems = " LSB  USB  CW   FM   AM   FSK  CWN ";
constexpr int kItemWidth = 5;
constexpr int kModes = 7;
constexpr int kCwn = 7;
constexpr int kCw = 3;
constexpr int kItemCol = 38;
constexpr int kEnter = 13;
constexpr int kEsc = 27;

}  // namespace

void SelectMode() {
  RadioState& radio = Radio();
  const ScreenAttributes& a = Attrs();
  // RadioPoll returns at once while this is set, so no status poll runs between the commands
  // below.
  radio.pollingSuspended = true;
  // No mode digit yet, or one outside 1 to 7, starts the menu on LSB.
  int current = radio.modeDigit.empty() ? 0 : radio.modeDigit[0] - '0';
  if (current < 1 || current > kModes) current = 1;
  DrawBox(34, 47, 10, 18, 3, a.highlight, a.highlight, 7);
  PrintAt("MODE", 10, 36, a.blinkHighlight);
  PrintAt(kUpDownSymbol, 10, 43, 0);
  int key = 0;
  for (;;) {
    for (int i = 1; i <= kModes; ++i) {
      std::string item = std::string(kItems).substr(static_cast<size_t>((i - 1) * kItemWidth), kItemWidth);
      PrintAt(item, 10 + i, kItemCol, i == current ? a.normal : a.highlight);
    }
    int wrap = 0;
    WaitNavKey(1, 1, kModes, current, key, wrap);
    if (key == kEnter || key == kEsc) break;
  }
  if (key == kEnter) {
    int mode = current;
    // CWN goes out as two commands, FL010 and then MD3.
    if (mode == kCwn) {
      RadioCommand("FL010");
      mode = kCw;
    }
    RadioCommand("MD" + std::to_string(mode));
  }
  // Esc comes through here too, or polling would stay off. The new mode reaches the state with the
  // next good poll.
  radio.pollingSuspended = false;
}
