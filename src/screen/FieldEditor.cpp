// SPDX-License-Identifier: MIT
// The field editor: edits one text in place and returns by adding a navigation code to the
// current field number.
#include <algorithm>
#include <string>
#include "state/ProgramState.h"
#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "screen/Attributes.h"
#include "screen/FieldEditor.h"
#include "screen/Mouse.h"
#include "screen/ToolkitHooks.h"
#include "screen/Video.h"

namespace {

// Scan codes the editor acts on.
constexpr int kScanEsc = 1;
constexpr int kScanBackspace = 14;
constexpr int kScanTab = 15;
constexpr int kScanEnter = 28;
constexpr int kScanF1 = 59;
constexpr int kScanF10 = 68;
constexpr int kScanHome = 71;
constexpr int kScanUp = 72;
constexpr int kScanPgUp = 73;
constexpr int kScanLeft = 75;
constexpr int kScanRight = 77;
constexpr int kScanEnd = 79;
constexpr int kScanDown = 80;
constexpr int kScanPgDn = 81;
constexpr int kScanIns = 82;
constexpr int kScanDel = 83;
constexpr int kScanF11 = 133;
constexpr int kScanF12 = 134;
constexpr int kScanGreyEnter = 224;

constexpr int kMaxWidth = 80;
constexpr int kSeparatorA = 3;   // positions of the date and time separators
constexpr int kSeparatorB = 6;
constexpr int kTimeMinutePos = 5;
constexpr int kTimeValueLength = 8;
const std::string kFieldFullMark = "\x11";

// The event code of a key typed as text, whatever its scan code.
constexpr int kTyped = -1;

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

void NormalCursor() {
  int end = Attrs().cursorEnd;
  if (Program().monochrome && end > 7) end = 7;
  SetCursorShape(Attrs().cursorStart, end);
}

// Polls until a key is waiting, Alt or Ctrl is held, or a button is down; the clock is
// refreshed between polls.
std::string WaitForEvent() {
  ScreenParams& sp = Params();
  std::string keys;
  for (;;) {
    InputPoll(sp, keys);
    if (!keys.empty() || sp.leftButton != 0 || sp.rightButton != 0 ||
        ShiftKeyDown(ShiftKey::Alt) || ShiftKeyDown(ShiftKey::Ctrl))
      return keys;
    IdleRefresh();
    platform::IdleWait();
  }
}

// Exit code for the keys that only navigate; false for the others.
bool NavigationExit(int event, int& exitCode) {
  switch (event) {
    case 0: exitCode = -1; return true;  // a click changes FieldNo only by its label code
    case kScanEsc: exitCode = kNavEsc; return true;
    case kScanTab: case kScanEnter: case kScanGreyEnter: case kScanDown: exitCode = 1; return true;
    case kScanUp: exitCode = -1; return true;
    case kScanPgUp: exitCode = kNavPgUp; return true;
    case kScanPgDn: exitCode = kNavPgDn; return true;
    case kScanF11: exitCode = kNavF11; return true;
    case kScanF12: exitCode = kNavF12; return true;
    case kScanHome: exitCode = 0; return true;
    default: break;
  }
  if (event >= kScanF1 && event <= kScanF10) {
    exitCode = 2000 - (event - 58) * 100;
    return true;
  }
  return false;
}

}  // namespace

void EditField(int row, int& col, std::string& text) {
  FieldEditorState& ed = Editor();
  const ToolkitHooks& hooks = ToolkitHook();
  if (ed.dateMode && hooks.dateSeparators && !hooks.dateSeparators()) ed.dateMode = false;
  const bool fixedSeparators = ed.dateMode || ed.timeMode;
  // A date or time field shorter than its full value would put the cursor past the field
  // at the separator skip; it is edited at its full length instead.
  if (fixedSeparators && static_cast<int>(text.size()) < kTimeValueLength)
    text.resize(kTimeValueLength, ' ');

  const int passed = static_cast<int>(text.size());
  const int width = (ed.freeLength || passed >= kMaxWidth) ? kMaxWidth : passed + 1;
  const int fieldAttr = ed.highlight ? Attrs().highlight : Attrs().normal;
  std::string tail;
  if (fixedSeparators) {
    const char sep = ed.dateMode ? '-' : ':';
    text[kSeparatorA - 1] = sep;
    text[kSeparatorB - 1] = sep;
  }
  text = TrimRight(text);
  int pos = 1;
  if (col < 0) {
    col = -col;
    pos = static_cast<int>(text.size()) + 1;
  }
  PrintAt(text, row, col, 0);
  if (ed.parkCol == 0) {
    ed.parkCol = 80;
    ed.parkRow = 1;
  }
  ScreenParams park = Params();
  park.keyCode = static_cast<int16_t>(ed.parkCol);
  park.character = static_cast<int16_t>(ed.parkRow);
  MouseSetPos(park);
  MouseShow();

  int exitCode = 0;
  while (pos <= width) {
    if (fixedSeparators && (pos == kSeparatorA || pos == kSeparatorB)) ++pos;
    LocateCursor(row, col + pos - 1, true);
    std::string keys = WaitForEvent();
    ScreenParams& sp = Params();

    // A modifier counts as held when it is down now or came with the key just taken, so
    // that a Ctrl or Alt key reaching a field is never typed into it.
    bool exitSet = false;
    int event = sp.keyCode;
    if (ShiftKeyDown(ShiftKey::Alt) || (sp.shiftState & platform::kShiftAlt)) {
      exitCode = kNavAlt;
      exitSet = true;
    } else if (ShiftKeyDown(ShiftKey::Ctrl) || (sp.shiftState & platform::kShiftCtrl)) {
      exitCode = kNavCtrl;
      exitSet = true;
    }
    KeyLabelClick();
    if (sp.leftButton != 0 || sp.rightButton != 0) {
      ed.parkCol = sp.keyCode;
      ed.parkRow = sp.character;
      ed.FieldNo += 1;
      event = 0;
    } else if (sp.character >= 0x20) {
      event = kTyped;
    }
    if (exitSet) break;

    const int len = static_cast<int>(text.size());
    std::string insertText;   // what the keystroke puts into the text
    bool typed = false;
    if (NavigationExit(event, exitCode)) break;
    switch (event) {
      case kScanLeft:
        if (pos == 1) {
          exitCode = 0;
          exitSet = true;
        } else {
          --pos;
        }
        break;
      case kScanRight:
        if (pos <= len) ++pos;
        break;
      case kScanEnd:
        if (!text.empty()) pos = std::min(static_cast<int>(TrimRight(text).size()) + 1, kMaxWidth);
        break;
      case kScanDel:
        if (pos <= len) {
          text.erase(pos - 1, 1);
          text += ' ';
          tail = " ";
        }
        break;
      case kScanBackspace:
        if (pos > 1 && pos <= len + 1) {
          text.erase(pos - 2, 1);
          text += ' ';
          tail = "  ";
          --pos;
        } else {
          exitCode = 0;
          exitSet = true;
        }
        break;
      case kScanIns:
        ed.insertMode = !ed.insertMode;
        if (ed.insertMode)
          SetCursorShape(6, 7);
        else
          NormalCursor();
        break;
      default:
        if (pos >= width) {
          if (ed.freeLength) {
            exitCode = 1;
            exitSet = true;
          } else {
            tail = kFieldFullMark;
          }
        } else {
          insertText = keys;
          typed = true;
        }
        break;
    }
    if (exitSet) break;

    if (typed) {
      // A cursor past the end (after a separator skip) appends at the end.
      std::string before = text.substr(0, std::min(pos - 1, len));
      std::string rest;
      if (pos - 1 < len) rest = text.substr(ed.insertMode ? pos - 1 : pos);
      if (ed.timeMode && pos == kTimeMinutePos) rest = ":00";
      text = before + insertText + rest;
      ++pos;
    }
    if (ed.upperCase) text = Upper(text);
    PrintAt(text + tail, row, col, fieldAttr);
  }

  ed.upperCase = false;
  ed.dateMode = false;
  ed.timeMode = false;
  ed.insertMode = false;
  NormalCursor();
  ed.FieldNo += exitCode;
  text = TrimRight(text);
}
