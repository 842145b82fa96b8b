// SPDX-License-Identifier: MIT
// Clicks on the screen's key labels ("<F1>", "<Esc>", "<PgUp>" ...) standing in for the
// keys, and the mapping of a click to a field through a screen's zone table.
#include <array>
#include <string>
#include "screen/FieldEditor.h"
#include "screen/Mouse.h"
#include "screen/Video.h"

namespace {

struct KeyLabel {
  const char* text;
  int code;
  bool pause;
};

// Tested in this order, regardless of case; the first label found under the pointer wins.
constexpr std::array<KeyLabel, 14> kKeyLabels = {{
    {"10>", 1000, true},  {"UP", 500, false},  {"DN>", 600, false}, {"CTL>", 300, true},
    {"ESC>", 9000, true}, {"F1", 1900, true},  {"F2", 1800, true},  {"F3", 1700, true},
    {"F4", 1600, true},   {"F5", 1500, true},  {"F6", 1400, true},  {"F7", 1300, true},
    {"F8", 1200, true},   {"F9", 1100, true},
}};

constexpr double kLabelPause = 0.25;

// The ten characters from two columns left of the pointer, on the pointer's row, in
// upper case.
std::string TextUnderPointer(const ScreenParams& event) {
  ScreenParams read = event;
  read.top = event.character;
  read.left = static_cast<int16_t>(event.keyCode - 2);
  read.readMode = 1;
  read.transferCount = 10;
  std::string text = ReadScreen(read);
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

void KeyLabelClick() {
  const ScreenParams& sp = Params();
  if (sp.leftButton != 0) {
    std::string under = TextUnderPointer(sp);
    int code = kNavClick;
    bool pause = true;
    for (const KeyLabel& label : kKeyLabels) {
      if (under.find(label.text) != std::string::npos) {
        code = label.code;
        pause = label.pause;
        break;
      }
    }
    Editor().FieldNo += code;
    MouseHide();
    if (pause) Pause(kLabelPause);
  } else if (sp.rightButton != 0) {
    Editor().FieldNo += kNavEsc;
    MouseHide();
    Pause(kLabelPause);
  }
}

void FieldAtPointer(const FieldZones& zones) {
  FieldEditorState& ed = Editor();
  if (ed.FieldNo <= kNavClick) return;
  int col = 0, row = 0;
  LastClickPosition(col, row);
  for (size_t i = 0; i < zones.size() && zones[i].lastRow != 0; ++i) {
    const FieldZone& z = zones[i];
    if (row >= z.firstRow && row <= z.lastRow && col >= z.firstCol && col <= z.lastCol) {
      ed.FieldNo = static_cast<int>(i) + 1;
      return;
    }
  }
  ed.FieldNo -= kNavClick;
}
