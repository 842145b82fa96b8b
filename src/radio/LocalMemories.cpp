// SPDX-License-Identifier: MIT
// The local memory screen: the slot list, saving the radio's setting into a slot, recalling a
// slot into the radio, editing a slot, choosing another memory file, and tuning.
#include "radio/LocalMemories.h"

#include <algorithm>
#include <array>
#include <cctype>
#include "platform/Errors.h"
#include "state/ProgramState.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "radio/MemoryRecord.h"
#include "radio/RadioLink.h"
#include "radio/RadioPanel.h"
#include "radio/RadioState.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/FieldEditor.h"
#include "screen/FileSelector.h"
#include "screen/Mouse.h"
#include "screen/Video.h"

namespace {

constexpr int kChannel = 4;
constexpr int kFirstRow = 3;       // slot n is on row n + 2
constexpr int kNoteCol = 61;
constexpr int kFreqCol = 8;
constexpr int kModeCol = 20;
constexpr int kVfoCol = 27;
constexpr int kCommentCol = 32;
constexpr int kBarCells = 56;

// ChooseGrid results.
constexpr int kResultEsc = 1;
constexpr int kResultEnter = 2;
constexpr int kKeyF1 = 59;
constexpr int kKeyF2 = 60;
constexpr int kKeyF3 = 61;
constexpr int kKeyF4 = 62;
constexpr int kKeyPgUp = 73;
constexpr int kKeyPgDn = 81;

const char* const kKeyLines[] = {"<F1>  = Save", "<F2>  = Recall", "<F3>  = Edit",
                                 "<F4>  = Mem Files"};

// The screen while it is shown: the selection and the slots as read.
struct MemoryScreen {
  std::string& name = LocalMemory().name;
  int& row = LocalMemory().row;
  int previousRow = 6;
  std::array<std::string, kMemorySlots + 1> slots;  // raw 50-byte records, index 1-22
};

MemoryScreen& M() {
  static MemoryScreen screen;
  return screen;
}

std::string Fit(const std::string& text, size_t width) {
  std::string out = text.substr(0, std::min(text.size(), width));
  out.resize(width, ' ');
  for (char& c : out)
    if (c == '\0') c = ' ';
  return out;
}

std::string Trim(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

std::string VfoLetter(const std::string& vfo) {
  if (vfo == "0") return "A";
  if (vfo == "1") return "B";
  return "";
}

void LoadFile() {
  MemoryScreen& m = M();
  platform::FileClose(kChannel);
  platform::FileOpen(kChannel, m.name + ".MEM", platform::FileMode::Random, kMemoryRecordLength);
  for (int n = 1; n <= kMemorySlots; ++n) {
    // Past the end of the file the record reads as NULs; the bytes of a cut last slot stay.
    std::string rec;
    platform::FileGetRecord(kChannel, n, rec);
    rec.resize(kMemoryRecordLength, '\0');
    m.slots[n] = rec;
    platform::FilePutRecord(kChannel, n, rec);
  }
}

void DrawPanels() {
  const ScreenAttributes& a = Attrs();
  DrawBox(59, 80, 2, 11, 3, a.normal, a.highlight, 0);
  PrintAt("FUNCTION KEYS:", 2, kNoteCol, 0);
  for (int i = 0; i < 4; ++i) PrintAt(kKeyLines[i], 4 + i, kNoteCol, 0);
  PrintAt(kUpDownSymbol + "  = Memory No.", 8, kNoteCol, 0);
  PrintAt("<Esc> = Exit", 9, kNoteCol, 0);
  DrawBox(59, 80, 12, 18, 1, a.normal, a.highlight, 0);
  PrintAt("NOTE", 12, kNoteCol, 0);
  DrawBox(59, 80, 19, 25, 3, a.normal, a.highlight, 0);
  PrintAt("CURRENT STATUS:", 19, kNoteCol, 0);
  PrintAt("Standby...", 15, 64, 0);
}

void DrawFrame() {
  const ScreenAttributes& a = Attrs();
  MouseHide();
  DrawBox(1, 58, 2, 25, 3, a.normal, a.normal, 0);
  FillBar(1, 80, 1, 1);
  PrintAt(kProgramName, 1, 2, 0);
  PrintAt(Radio().name + " LOCAL MEMORY CONTROL", 1, 23, 0);
  PrintAt("FILE = " + M().name, 1, 65, 0);
  PrintAt("MEM\xCD\xCD" "FREQUENCY", 2, 3, 0);
  PrintAt("MODE\xCD\xCD\xCD" "VFO", 2, 19, 0);
  PrintAt("COMMENT", 2, 35, 0);
}

void DrawNote(const MemoryRecord& rec, int slot) {
  if (rec.split != "1") {
    PrintAt("Memories are saved ", 14, kNoteCol, 0);
    PrintAt("on computer disk...", 15, kNoteCol, 0);
    PrintAt("not in " + Radio().name + ".   ", 16, kNoteCol, 0);
    return;
  }
  std::string other = rec.vfo != "0" ? "A" : "B";
  PrintAt(" Memory " + std::to_string(slot) + " is SPLIT", 14, 60, 0);
  PrintAt(" with VFO " + other + " on freq.", 15, 60, 0);
  PrintAt(FrequencyText(rec.other) + " MHz.    ", 16, kNoteCol, 0);
}

void DrawList(bool withNote) {
  MemoryScreen& m = M();
  const ScreenAttributes& a = Attrs();
  for (int n = 1; n <= kMemorySlots; ++n) {
    MemoryRecord rec = DecodeMemory(m.slots[n]);
    std::string number = std::to_string(n);
    if (number.size() < 2) number.insert(0, 1, ' ');
    std::string line = " " + number + "   " + Fit(FrequencyText(rec.frequency), 11) + " " +
                       Fit(ModeName(rec.mode), 3) + "    " + Fit(VfoLetter(rec.vfo), 3) + "  " +
                       Fit(rec.comment, 26);
    PrintAt(line, n + 2, 2, 0);
  }
  if (withNote) DrawNote(DecodeMemory(m.slots[m.row - 2]), m.row - 2);
  PaintCells(0, m.previousRow, 1, a.normal, kBarCells);
  PaintCells(0, m.row, 1, a.highlight, kBarCells);
  m.previousRow = m.row;
}

void StoreSlot(int slot, const MemoryRecord& rec) { M().slots[slot] = EncodeMemory(rec); }

// The comment edit that ends a save and an edit; the slot reaches the file only with a
// frequency.
void EditComment(int slot, MemoryRecord& rec) {
  int row = slot + 2;
  Editor().freeLength = false;
  PrintAt(">", row, kCommentCol - 1, 0);
  std::string comment = Fit(rec.comment, 25);
  int col = kCommentCol;
  EditField(row, col, comment);
  rec.comment = comment;
  StoreSlot(slot, rec);
  if (MemoryEmpty(rec)) {
    platform::Tone(950, 1);
    return;
  }
  platform::FilePutRecord(kChannel, slot, M().slots[slot]);
}

void SaveSlot(int slot) {
  const RadioState& radio = Radio();
  MemoryRecord rec = DecodeMemory(M().slots[slot]);
  rec.frequency = radio.frequencyDigits;
  rec.vfo = radio.functionDigit;
  rec.mode = radio.modeDigit;
  rec.split = radio.splitDigit;
  rec.other = radio.otherDigits;
  EditComment(slot, rec);
}

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return std::isdigit(c) != 0;
  });
}

// Only digits (and a blank mode) go to the radio: a ";" from a damaged file or a typed
// frequency would end the command there and have the radio run what follows.
bool SlotSendable(const MemoryRecord& rec) {
  return AllDigits(rec.frequency) && AllDigits(rec.vfo) &&
         (rec.mode == " " || AllDigits(rec.mode)) && (rec.split != "1" || AllDigits(rec.other));
}

// A slot saved without a mode leaves the radio's mode as it is: "MD" needs its digit.
void SendMode(const std::string& mode) {
  if (mode.size() == 1 && mode[0] >= '1' && mode[0] <= '7') RadioCommand("MD" + mode);
}

void RecallSlot(int slot) {
  RadioState& radio = Radio();
  MemoryRecord rec = DecodeMemory(M().slots[slot]);
  radio.pollingSuspended = true;
  if (MemoryEmpty(rec) || !SlotSendable(rec)) {
    platform::Tone(900, 1);
    FillBar(61, 79, 13, 16);
    PrintAt("Nothing in Memory!", 15, kNoteCol, 0);
    radio.pollingSuspended = false;
    return;
  }
  const std::string v = rec.vfo;
  const std::string m = v != "0" ? "B" : "A";
  const std::string n = v != "0" ? "0" : "1";
  const std::string o = v != "0" ? "A" : "B";
  const std::string select = radio.newCommandSet ? "FR" : "FN";
  if (rec.split != "1") {
    RadioCommand(radio.newCommandSet ? "FT" + v : "SP0");
  } else {
    RadioCommand(radio.newCommandSet ? "FR" + v : "FN" + n);
    SendMode(rec.mode);
    if (FrequencySendable(rec.other)) RadioCommand("F" + o + rec.other);
    RadioCommand(radio.newCommandSet ? "FT" + n : "SP1");
  }
  RadioCommand(select + v);
  RadioCommand("F" + m + rec.frequency);
  SendMode(rec.mode);
  Pause(0.5);
  radio.pollingSuspended = false;
}

std::string ModeDigitOf(const std::string& name) {
  static const char* const kNames[] = {"LSB", "USB", "CW", "FM", "AM", "FSK", "CWN"};
  std::string t = Trim(name);
  while (!t.empty() && t.front() == ' ') t.erase(0, 1);
  for (int i = 0; i < 7; ++i)
    if (t == kNames[i]) return std::to_string(i + 1);
  return " ";
}

// Edits one field of the slot's row, with ">" one column to its left.
std::string EditAt(int row, int col, const std::string& start, bool upper) {
  PrintAt(">", row, col - 1, 0);
  std::string text = start;
  Editor().upperCase = upper;
  int c = col;
  EditField(row, c, text);
  return text;
}

void EditSlot(int slot) {
  int row = slot + 2;
  MemoryRecord rec = DecodeMemory(M().slots[slot]);
  PrintAt("EDIT IN PROGRESS...", 14, kNoteCol, 0);
  PrintAt("Enter new info or  ", 15, kNoteCol, 0);
  PrintAt("select " + kEnterSymbol + " to keep ", 16, kNoteCol, 0);
  FieldEditorState& ed = Editor();
  ed.highlight = true;
  ed.freeLength = true;
  std::string freq = EditAt(row, kFreqCol, Fit(FrequencyText(rec.frequency), 11), false);
  std::string digits = TextToDigits(Trim(freq));
  std::replace(digits.begin(), digits.end(), '\0', '0');
  rec.frequency = digits;
  ed.freeLength = true;
  rec.mode = ModeDigitOf(EditAt(row, kModeCol, Fit(ModeName(rec.mode), 3), true));
  ed.freeLength = true;
  std::string vfo = Trim(EditAt(row, kVfoCol, Fit(VfoLetter(rec.vfo), 3), true));
  while (!vfo.empty() && vfo.front() == ' ') vfo.erase(0, 1);
  rec.vfo = vfo == "A" ? "0" : "1";
  EditComment(slot, rec);
  ed.highlight = false;
}

// A chosen name is kept only once its file opened: a name that cannot be opened goes to the
// error trap with the earlier name kept and the directory the screen started in restored.
void ChooseMemoryFile(const std::string& home) {
  std::string name = M().name;
  SelectFile("*.MEM", false, name, "Memory");
  if (Editor().FieldNo >= 100) return;
  const std::string kept = M().name;
  M().name = name;
  try {
    LoadFile();
  } catch (const platform::ProgramError&) {
    M().name = kept;
    platform::FileClose(kChannel);
    platform::ChangeDirectory(home);
    throw;
  }
}

}  // namespace

LocalMemoryState& LocalMemory() {
  static LocalMemoryState state;
  return state;
}

void LocalMemories() {
  MemoryScreen& m = M();
  Program().screen = CurrentScreen::LocalMemories;
  m.slots.fill(std::string(kMemoryRecordLength, '\0'));
  std::string home = platform::CurrentDirectory();
  DrawPanels();
  LoadFile();
  bool redraw = true;
  bool note = true;  // a message of the last key stays until the selection moves
  for (;;) {
    if (redraw) {
      DrawFrame();
      m.previousRow = m.row;
      redraw = false;
      note = true;
    }
    DrawList(note || redraw);
    int col = 2;
    int result = 0;
    Editor().FieldNo = 1;
    ChooseGrid(2, 55, 55, kFirstRow, 1, kFirstRow + kMemorySlots - 1, col, m.row, result);
    int slot = m.row - 2;
    note = result == 0 || result == kKeyF1 || result == kKeyF3;
    switch (result) {
      case 0: break;
      case kResultEsc:
        platform::FileClose(kChannel);
        platform::ChangeDirectory(home);
        return;
      case kKeyF1: SaveSlot(slot); break;
      case kKeyF2:
      case kResultEnter: RecallSlot(slot); break;
      case kKeyF3: EditSlot(slot); break;
      case kKeyF4:
        ChooseMemoryFile(home);
        DrawPanels();
        redraw = true;
        break;
      case kKeyPgUp: TuneStep(1); break;
      case kKeyPgDn: TuneStep(0); break;
      default:
        FillBar(61, 79, 13, 16);
        PrintAt("Input ignored, use", 14, kNoteCol, 0);
        PrintAt("a key shown above.", 15, kNoteCol, 0);
        break;
    }
  }
}
