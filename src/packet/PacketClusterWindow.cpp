// SPDX-License-Identifier: MIT
// The PacketCluster window: its boxes and fields, the announce line, and picking a spot.
#include "packet/PacketClusterWindow.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include "dxdata/AwardHooks.h"
#include "state/Clock.h"
#include "state/ProgramState.h"
#include "logstore/LogRecord.h"
#include "logstore/LogStore.h"
#include "packet/PacketHooks.h"
#include "packet/PacketState.h"
#include "radio/RadioLink.h"
#include "radio/RadioPanel.h"
#include "radio/RadioState.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/FieldEditor.h"
#include "screen/Mouse.h"
#include "screen/Video.h"
#include "serial/SerialDriver.h"
#include "setup/Config.h"

namespace {

constexpr int kFirstSlotRow = 4;
constexpr int kLastSlotRow = 13;
constexpr int kSlotCol = 11;
constexpr int kBarCol = 10;
constexpr int kBarWidth = 60;
constexpr int kFieldRow = 18;
constexpr int kCallCol = 11;
constexpr int kFreqCol = 24;
constexpr int kCommentCol = 36;
constexpr int kKeyCol = 9;
constexpr int kEnterCode = 13;
constexpr int kEscCode = 27;
constexpr int kMarkCol = 72;     // right of the spot box, up to the window's frame
constexpr int kMarkWidth = 8;

const std::string kNoCall(12, '\0');

struct Entry {
  std::string callsign;
  std::string frequency;
  std::string comment;
};

std::string RightTrimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Modes a spotter names in the comment; the first one found is the spot's mode.
const char* const kSpotModes[] = {"CW", "SSB", "USB", "LSB", "AM", "FM", "RTTY", "PSK",
                                  "PSK31", "FT8", "FT4", "JT65", "JT9", "MFSK", "OLIVIA"};

std::string SpotMode(const std::string& comment) {
  size_t at = 0;
  while (at < comment.size()) {
    const size_t end = std::min(comment.find(' ', at), comment.size());
    const std::string word = UpperCase(comment.substr(at, end - at));
    for (const char* mode : kSpotModes)
      if (word == mode) return word;
    at = end + 1;
  }
  return "";
}

// The "new one" mark of a spot's call on the spot's band, in the mode its comment names,
// cut to the room beside the box (CONFIRMED becomes CONFIRMD); "" for an empty slot or an
// unknown entity.
std::string SpotMark(const std::string& spot) {
  std::string mark;
  if (spot.substr(9, 12) != kNoCall) {
    const double kilohertz = std::strtod(spot.substr(0, 7).c_str(), nullptr);
    mark = NewOneMark(spot.substr(9, 12), std::to_string(kilohertz / 1000.0), SpotMode(spot.substr(22, 31)));
    if (mark == "CONFIRMED") mark = "CONFIRMD";
  }
  return mark.substr(0, kMarkWidth);
}

void DrawWindow() {
  const ScreenAttributes& a = Attrs();
  DrawBox(1, 80, 1, 25, 176, a.shading, a.highlight, 0);
  PrintAt(" " + kProgramName + " - PacketCluster (tm) ", 25, 48, a.normal);
  DrawBox(8, 71, 3, 14, 3, a.highlight, a.normal, 7);
  PrintAt(" Recent Spots ", 3, 10, 0);
  for (int i = 1; i <= kSpotSlots; ++i) {
    PrintAt(Packet().spots[i - 1], i + 3, kSlotCol, 0);
    const std::string mark = SpotMark(Packet().spots[i - 1]);
    if (!mark.empty()) PrintAt(mark, i + 3, kMarkCol, a.highlight);
  }
  DrawBox(8, 71, 17, 19, 3, a.highlight, a.normal, 7);
  PrintAt(" Callsign \xCD\xCD\xCD Frequency \xCD Comment ", 17, 10, 0);
}

// The row of the newest filled slot, row 4 when none is filled.
int NewestSpotRow() {
  int row = kFirstSlotRow;
  for (int i = 1; i <= kSpotSlots; ++i)
    if (Packet().spots[i - 1] != std::string(kSpotLength, '\0')) row = i + 3;
  return row;
}

void ShowKeyLines() {
  PrintAt("<" + kEnterSymbol + "> = Announce DX over PacketCluster.    ", 22, kKeyCol, 0);
  PrintAt("<F1>  = Work DX on a packet spot above.", 23, kKeyCol, 0);
  PrintAt("<Esc> = Exit.", 24, kKeyCol, 0);
}

// Hands the spot to the logging screen and tunes the radio to it.
void WorkSpot(const std::string& spot) {
  LogRecord& record = Log().buffers[kSpotBuffer];
  Radio().functionDigit = "1";
  SwapVfo();
  record.callsign = spot.substr(9, 12);
  // A frequency column that is no number tunes nothing and leaves FREQUENCY empty.
  std::string digits = TextToDigits(spot.substr(0, 7));
  const bool number = digits.find_first_not_of("0123456789") == std::string::npos;
  if (number) RadioCommand("FA" + digits);
  record.frequency = FitField(number ? FrequencyText(digits) : "", kFrequency.width);
  record.info = FitField(spot.substr(22, 31), kInfo.width);
  if (PacketHook().spotTaken) PacketHook().spotTaken();
}

// The spot list with the selection bar; true when a spot was picked.
bool PickSpot(int& row) {
  const ScreenAttributes& a = Attrs();
  PrintAt("Work the DX spot - ready to log DX!", 22, 17, 0);
  PrintAt(kUpDownSymbol + "  = Select DX spot to recall ", 23, kKeyCol, 0);
  for (;;) {
    const int shown = row;
    const std::string spot = Packet().spots[shown - 3 - 1];
    PaintCells(0, shown, kBarCol, a.blinkHighlight, kBarWidth);
    int key = 0, wrap = 0;
    WaitNavKey(kFirstSlotRow, 1, kLastSlotRow, row, key, wrap);
    PaintCells(0, shown, kBarCol, a.normal, kBarWidth);
    if (key == kEscCode) return false;
    if (key == kEnterCode && spot.substr(9, 12) != kNoCall) {
      WorkSpot(spot);
      return true;
    }
  }
}

void Announce(const Entry& e) {
  int status = 0;
  ComWrite(Cfg().tncPort, "DX " + e.frequency + " " + e.callsign + " " + e.comment + "\r", status);
}

}  // namespace

std::string ClusterFrequency(const std::string& frequency) {
  std::string mhz, khz, hz;
  DigitsToText(TextToDigits(frequency), mhz, khz, hz);
  if (mhz.size() < 2) mhz = " " + mhz;
  return mhz + khz + "." + hz.substr(0, 1);
}

void PacketClusterWindow() {
  Program().screen = CurrentScreen::PacketCluster;
  EnsureSpotList();
  // The monitor and the clock would write over the window; the TNC's text waits in the
  // port's ring until the logging screen is back.
  ClockState& clock = Clock();
  const int clockMode = clock.displayMode;
  clock.displayMode = kClockNone;
  MouseHide();
  DrawWindow();
  int row = NewestSpotRow();

  const LogRecord& entryRecord = Log().buffers[kEntryBuffer];
  Entry e{RightTrimmed(entryRecord.callsign), entryRecord.frequency, ""};
  int field = 1;
  if (!e.callsign.empty()) field = RightTrimmed(e.frequency).empty() ? 2 : 3;
  Pause(0.25);

  FieldEditorState& editor = Editor();
  const bool keptFreeLength = editor.freeLength;
  for (;;) {
    ShowKeyLines();
    e.frequency = ClusterFrequency(e.frequency);
    editor.freeLength = true;
    PrintAt(e.callsign, kFieldRow, kCallCol, 0);
    PrintAt(e.frequency + " ", kFieldRow, kFreqCol, 0);
    editor.FieldNo = field;
    int col = 0;
    switch (field) {
      case 1:
        editor.upperCase = true;
        col = kCallCol;
        EditField(kFieldRow, col, e.callsign);
        break;
      case 2:
        col = kFreqCol;
        EditField(kFieldRow, col, e.frequency);
        break;
      default:
        col = kCommentCol;
        EditField(kFieldRow, col, e.comment);
        break;
    }
    const int result = editor.FieldNo;
    if (result == 4) {
      Announce(e);
      break;
    }
    if (result > kNavEsc) break;
    if (result > kNavF1) {
      if (PickSpot(row)) break;
      field = 1;
      continue;
    }
    field = (result >= 1 && result <= 3) ? result : 1;
  }
  editor.freeLength = keptFreeLength;
  clock.displayMode = clockMode;
}
