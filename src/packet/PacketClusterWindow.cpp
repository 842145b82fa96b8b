// SPDX-License-Identifier: MIT
// The PacketCluster window: its boxes and fields, the announce line, and picking a spot.
#include "packet/PacketClusterWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "dxdata/AwardHooks.h"
#include "state/Clock.h"
#include "state/ProgramState.h"
#include "logstore/LogRecord.h"
#include "logstore/LogStore.h"
#include "packet/PacketHooks.h"
#include "packet/PacketState.h"
#include "packet/SpotMode.h"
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
constexpr double kMaxKhz = 1e8;  // 11 hertz digits reach just below 100 GHz

struct Entry {
  std::string callsign;
  std::string frequency;
  std::string comment;
};

std::string RightTrimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string SlotKhz(int slot);

// The "new one" mark of a slot's call on the spot's band, in the mode its comment or the band
// plan gives, cut to the room beside the box (CONFIRMED becomes CONFIRMD); "" for an empty
// slot or an unknown entity.
std::string SpotMark(int slot) {
  const std::string& spot = Packet().spots[slot];
  std::string mark;
  if (spot.substr(9, 12) != kNoCall) {
    const double kilohertz = std::strtod(SlotKhz(slot).c_str(), nullptr);
    mark = NewOneMark(spot.substr(9, 12), std::to_string(kilohertz / 1000.0),
                      SpotMode(spot.substr(22, 31), kilohertz));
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
    const std::string mark = SpotMark(i - 1);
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

// The radio's 11 hertz digits of a frequency in kHz, "" when the text is no frequency or
// one beyond them.
std::string KhzDigits(const std::string& khz) {
  if (khz.empty() || khz.find_first_not_of("0123456789.") != std::string::npos) return "";
  char* end = nullptr;
  const double value = std::strtod(khz.c_str(), &end);
  if (end == khz.c_str() || *end != '\0' || value <= 0 || value >= kMaxKhz) return "";
  char digits[16];
  std::snprintf(digits, sizeof digits, "%011lld", std::llround(value * 1000.0));
  return digits;
}

// The frequency of a slot in kHz: as the node wrote it, or the slot's own column when the
// slot was filled without it.
std::string SlotKhz(int slot) {
  const PacketState& p = Packet();
  if (!p.spotKhz[slot].empty()) return p.spotKhz[slot];
  std::string column = RightTrimmed(p.spots[slot].substr(0, 7));
  return column.substr(std::min(column.find_first_not_of(' '), column.size()));
}

// Hands the spot to the logging screen and tunes the radio to it, in the spot's mode when
// it has one.
void WorkSpot(const std::string& spot, const std::string& khz) {
  LogRecord& record = Log().buffers[kSpotBuffer];
  Radio().functionDigit = "1";
  SwapVfo();
  record.callsign = spot.substr(9, 12);
  // A frequency column that is no number tunes nothing and leaves FREQUENCY empty.
  const std::string digits = KhzDigits(khz);
  if (!digits.empty()) RadioCommand("FA" + digits);
  record.frequency = FitField(digits.empty() ? "" : FrequencyText(digits), kFrequency.width);
  const std::string comment = spot.substr(22, 31);
  record.info = FitField(comment, kInfo.width);
  const std::string mode = SpotMode(comment, std::strtod(khz.c_str(), nullptr));
  record.mode = FitField(mode, kMode.width);
  const std::string modeDigit = SpotModeDigit(mode);
  if (!modeDigit.empty() && !digits.empty()) RadioCommand("MD" + modeDigit);
  if (PacketHook().spotTaken) PacketHook().spotTaken();
}

// The spot list with the selection bar; true when a spot was picked.
bool PickSpot(int& row) {
  const ScreenAttributes& a = Attrs();
  PrintAt("Work the DX spot - ready to log DX!", 22, 17, 0);
  PrintAt(kUpDownSymbol + "  = Select DX spot to recall ", 23, kKeyCol, 0);
  for (;;) {
    const int shown = row;
    const int slot = shown - 3 - 1;
    const std::string spot = Packet().spots[slot];
    PaintCells(0, shown, kBarCol, a.blinkHighlight, kBarWidth);
    int key = 0, wrap = 0;
    WaitNavKey(kFirstSlotRow, 1, kLastSlotRow, row, key, wrap);
    PaintCells(0, shown, kBarCol, a.normal, kBarWidth);
    if (key == kEscCode) return false;
    if (key == kEnterCode && spot.substr(9, 12) != kNoCall) {
      WorkSpot(spot, SlotKhz(slot));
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
