// SPDX-License-Identifier: MIT
// The edit entry screen: chooses an entry, shows it with its 16 fields and the key legends,
// saves, marks deletions and compacts the logbook when the user leaves with Esc.
#include "review/EditScreen.h"

#include <array>

#include "state/ProgramState.h"
#include "logging/BandMenu.h"
#include "logging/DateFormat.h"
#include "logstore/LogStore.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "review/Backup.h"
#include "logging/Notepad.h"
#include "logging/QslStatus.h"
#include "review/Views.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/FieldEditor.h"
#include "screen/Video.h"
#include "setup/ContestSettings.h"
#include "setup/DerivedValues.h"

namespace {

constexpr int kFieldCount = 16;
constexpr int kFirstFieldRow = 9;
constexpr int kTitleCol = 6;
constexpr int kLegendCol = 47;
constexpr int kQslField = 15;
constexpr int kBackupRow = 25;
constexpr int kBackupCol = 34;

enum class FieldKind { Text, Date, StartTime, EndTime, Qsl };

struct FieldDef {
  FieldKind kind;
  FieldLayout layout;   // record field for text fields; the width for date and time
  bool upper;
};

const std::array<FieldDef, kFieldCount> kFields = {{
    {FieldKind::Text, kCallsign, true},
    {FieldKind::Date, {80, 8}, false},
    {FieldKind::StartTime, {80, 8}, false},
    {FieldKind::EndTime, {88, 8}, false},
    {FieldKind::Text, kReportRcvd, false},
    {FieldKind::Text, kReportSent, false},
    {FieldKind::Text, kName, false},
    {FieldKind::Text, kCity, false},
    {FieldKind::Text, kState, true},
    {FieldKind::Text, kCountry, false},
    {FieldKind::Text, kFrequency, false},
    {FieldKind::Text, kMode, true},
    {FieldKind::Text, kPower, false},
    {FieldKind::Text, kCustom, false},
    {FieldKind::Qsl, kQslStatus, true},
    {FieldKind::Text, kInfo, false},
}};

enum class Leave { Stay, Esc, GoToEdit };

// State of one visit of the screen.
struct Visit {
  int position = 1;
  int32_t record = 1;
  bool modified = false;
  int deletions = 0;
  std::array<std::string, kFieldCount> texts;   // the values as edited
};

std::string Signed(int value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }

std::string TitleOf(int field) {
  switch (field) {
    case 1: return "CALLSIGN";
    case 2: return "DATE";
    case 3: return "START TIME";
    case 4: return "END TIME";
    case 5: return "REPORT RCVD";
    case 6: return "REPORT SENT";
    case 7: return Program().contestMode && Contest().serialNumber != 0 ? "SER#" : "NAME";
    case 8: return Program().contestMode ? "MULT" : "CITY";
    case 9: return "STATE";
    case 10: return "COUNTRY";
    case 11: return "FREQUENCY";
    case 12: return "MODE";
    case 13: return "POWER";
    case 14: return RightTrim(Log().customTitle);
    case 15: return "QSL STATUS";
    default: return "INFO";
  }
}

int RowOf(int field) { return kFirstFieldRow + field - 1; }
int ValueColOf(int field) { return kTitleCol + static_cast<int>(TitleOf(field).size()) + 3; }

std::string& RecordText(LogRecord& rec, int field) {
  switch (field) {
    case 1: return rec.callsign;
    case 5: return rec.reportRcvd;
    case 6: return rec.reportSent;
    case 7: return rec.name;
    case 8: return rec.city;
    case 9: return rec.state;
    case 10: return rec.country;
    case 11: return rec.frequency;
    case 12: return rec.mode;
    case 13: return rec.power;
    case 14: return rec.custom;
    case 15: return rec.qslStatus;
    default: return rec.info;
  }
}

LogRecord& Working() { return Log().buffers[kWorkBuffer]; }

int32_t RecordOf(int position) {
  int32_t record = RecordNumberFor(position);
  return record == 0 ? Log().count + 1 : record;
}

// Index entry n describes entry n as shown (in sorted order while the sorted view is on), so
// it is found by the position, not by the record number.
IndexEntry* IndexFor(int position) {
  if (position < 1 || position >= static_cast<int>(Log().index.size())) return nullptr;
  return &Log().index[position];
}

void LoadTexts(Visit& v) {
  LogRecord& rec = Working();
  for (int f = 1; f <= kFieldCount; ++f) {
    switch (kFields[f - 1].kind) {
      case FieldKind::Date: v.texts[f - 1] = FitField(FormatLogDate(rec.startTime), 8); break;
      case FieldKind::StartTime: v.texts[f - 1] = FormatLogTime(rec.startTime); break;
      case FieldKind::EndTime: v.texts[f - 1] = FormatLogTime(rec.endTime); break;
      default: v.texts[f - 1] = RecordText(rec, f); break;
    }
  }
}

void ShowTitleLine(const Visit& v, int field) {
  PrintAt(TitleOf(field) + kArrow + v.texts[field - 1], RowOf(field), kTitleCol, Attrs().normal);
}

void ShowLegends(const Visit& v) {
  const LogRecord& rec = Working();
  DrawBox(44, 74, 10, 22, 1, Attrs().normal, Attrs().normal, 0);
  IndexEntry* entry = IndexFor(v.position);
  std::string call = entry ? entry->callsign : rec.callsign;
  PrintAt("<Esc> = RETURN to Menu", 11, kLegendCol, Attrs().normal);
  PrintAt("<F1> = SAVE This Entry", 13, kLegendCol, Attrs().normal);
  PrintAt("<F2> = DELETE Entry", 14, kLegendCol, Attrs().normal);
  PrintAt("<F3> = Next " + call, 15, kLegendCol, Attrs().normal);
  PrintAt("<F4> = Edit ANOTHER CALL", 16, kLegendCol, Attrs().normal);
  PrintAt(std::string("<F5> = ") + (rec.notepad != 0 ? "Edit" : "Make") + " NotePad", 17,
          kLegendCol, Attrs().normal);
  if (rec.notepad != 0) PrintAt("<F6> = DELETE Notepad", 18, kLegendCol, Attrs().normal);
  PrintAt("<Page Up> = EDIT #" + Signed(v.position - 1), 20, kLegendCol, Attrs().normal);
  PrintAt("<Page Dn> = EDIT #" + Signed(v.position + 1), 21, kLegendCol, Attrs().normal);
}

// One pass of the outer loop: reads the entry and draws the whole screen.
void ShowEntry(Visit& v) {
  v.modified = false;
  v.record = RecordOf(v.position);
  ReadRecord(v.record);
  LoadTexts(v);
  if (SaveCounter() > 10) {
    BackupLogReported(kBackupRow, kBackupCol);   // a failure is shown until a key; editing goes on
    SaveCounter() = 1;
  }
  ClearScreen(Attrs().normal);
  bool first = true;
  int shown = v.position;
  Paging().lastPosition = 0;
  OutputEntry(OutputKind::Screen, shown, true, first);
  PrintAt("EDIT Entry #" + Signed(v.position), 1, 2, Attrs().highlight);
  DrawBox(1, 80, 8, 25, 3, Attrs().normal, Attrs().normal, 0);
  IndexEntry* entry = IndexFor(v.position);
  if (entry && entry->editMark == '*') {
    PrintAt(" This Entry has been DELETED ! ", 25, 20, Attrs().normal);
  } else if (entry && entry->editMark == '+') {
    PrintAt(" (Changed) ", 25, 67, Attrs().normal);
  }
  for (int f = 1; f <= kQslField; ++f) ShowTitleLine(v, f);
  ShowQslStatus(v.texts[kQslField - 1], RowOf(kQslField), ValueColOf(kQslField));
  ShowTitleLine(v, kFieldCount);
  ShowLegends(v);
}

FieldZones EditZones() {
  FieldZones zones;
  for (int f = 1; f <= kFieldCount; ++f) zones.push_back({RowOf(f), RowOf(f), 5, 30});
  zones.push_back({0, 0, 0, 0});
  return zones;
}

// Edits one field; the text goes back into the working record (dates and times stay texts).
void EditOneField(Visit& v, int field) {
  FieldEditorState& ed = Editor();
  const FieldDef& def = kFields[field - 1];
  std::string& text = v.texts[field - 1];
  int row = RowOf(field);
  int col = ValueColOf(field);
  ed.FieldNo = field;
  ed.highlight = true;
  ed.freeLength = false;
  if (def.kind == FieldKind::Qsl) {
    ChooseQslStatus(text, row, col);
  } else {
    text = FitField(text, def.layout.width);
    ed.upperCase = def.upper;
    ed.dateMode = def.kind == FieldKind::Date;
    ed.timeMode = def.kind == FieldKind::StartTime || def.kind == FieldKind::EndTime;
    EditField(row, col, text);
  }
  text = FitField(text, def.layout.width);
  if (def.kind == FieldKind::Text || def.kind == FieldKind::Qsl) RecordText(Working(), field) = text;
}

bool InRange(int code, int base) { return code > base && code <= base + 100; }

// The field loop; returns how the screen is left (Stay: show the entry again).
Leave FieldLoop(Visit& v) {
  FieldEditorState& ed = Editor();
  const FieldZones zones = EditZones();
  int count = Log().count;
  int field = 1;
  for (;;) {
    EditOneField(v, field);
    int code = ed.FieldNo;
    if (code > kNavEsc) return Leave::Esc;
    if (code > kNavClick) {
      FieldAtPointer(zones);
      field = ed.FieldNo >= 1 && ed.FieldNo <= kFieldCount ? ed.FieldNo : field;
      continue;
    }
    if (InRange(code, kNavF1)) {
      v.modified = true;
      return Leave::Stay;
    }
    if (InRange(code, kNavF1 - 100)) {   // F2: mark deleted
      bool yes = false;
      AskYesNo("", 14, 66, yes);
      if (yes) {
        v.deletions += 1;
        if (IndexEntry* entry = IndexFor(v.position)) entry->editMark = '*';
        if (v.deletions == 1) SaveCounter() = 11;
      }
      return Leave::Stay;
    }
    if (InRange(code, kNavF1 - 200)) {   // F3: next QSO with this callsign
      IndexEntry* entry = IndexFor(v.position);
      std::string call = entry ? entry->callsign : FitField(Working().callsign, 12);
      int found = 0;
      for (int p = v.position + 1; p <= count && found == 0; ++p) {
        IndexEntry* other = IndexFor(p);
        if (other && other->callsign == call) found = p;
      }
      if (found) {
        v.position = found;
      } else {
        platform::Tone(1000, 1);
      }
      return Leave::Stay;
    }
    if (InRange(code, kNavF1 - 300)) return Leave::GoToEdit;   // F4
    if (InRange(code, kNavF1 - 400)) {   // F5: notepad
      NotepadWindow(true, Working().notepad, 2);
      v.modified = true;
      return Leave::Stay;
    }
    if (InRange(code, kNavF1 - 500)) {   // F6: drop the notepad
      if (Working().notepad == 0) continue;
      bool yes = false;
      AskYesNo("", 18, 65, yes);
      if (yes) {
        Working().notepad = 0;
        v.modified = true;
      }
      return Leave::Stay;
    }
    if (InRange(code, kNavPgUp)) {
      if (v.position > 1) v.position -= 1;
      return Leave::Stay;
    }
    if (InRange(code, kNavPgDn) || (code > kNavF12 && code <= kNavF1 - 500)) {   // PgDn, F7-F12
      if (v.position < count) v.position += 1;
      return Leave::Stay;
    }
    if (InRange(code, kNavAlt) || InRange(code, kNavCtrl)) {
      field = 1;
    } else if (code <= 0) {
      field = kFieldCount;
    } else if (code > kFieldCount) {
      field = 1;
    } else {
      field = code;
    }
  }
}

void SaveEntry(Visit& v) {
  LogRecord& rec = Working();
  char band = 'Z';
  std::string modeClass;
  BandCheck(kWorkBuffer, band, modeClass);   // may ask for the band and set FREQUENCY
  std::string date = v.texts[1];
  std::string start = v.texts[2];
  std::string end = v.texts[3];
  rec.startTime = DateTimeFromEntryTexts(date, start);
  rec.endTime = DateTimeFromEntryTexts(date, end);
  if (IndexEntry* entry = IndexFor(v.position)) {
    entry->editMark = '+';
    entry->callsign = FitField(rec.callsign, 12);
    entry->band = band;
    entry->modeClass = FitField(modeClass, 2);
  }
  SaveCounter() += 1;
  WriteRecord(kWorkBuffer, v.record);
  platform::FileSync(kLogChannel);   // on the disk before the screen shows it saved
  CloseLogFiles();
  OpenLogFiles();
}

void CompactAfterDeletions() {
  if (LogIsReadOnly()) {
    // The file cannot be rewritten: the QSOs marked deleted stay in it, and in the index.
    for (IndexEntry& entry : Log().index)
      if (entry.editMark == '*') entry.editMark = ' ';
    Program().pendingMessage = kReadOnlyMessage;
    return;
  }
  PrintAt(" Rebuilding Log ", 25, 59, Attrs().blinkNormal);
  CompactLog();
  Log().sorted = false;
}

// The outer loop of the screen for entry `position`.
void EditLoop(int position) {
  Visit v;
  v.position = position;
  ClearScreen(Attrs().normal);
  for (;;) {
    ShowEntry(v);
    Leave how = FieldLoop(v);
    if (how == Leave::GoToEdit) {
      Program().goToEdit = true;
      return;
    }
    if (how == Leave::Esc) {
      if (v.deletions > 0) CompactAfterDeletions();
      return;
    }
    PrintAt("Standby", 25, 69, Attrs().normal);
    // Only F1, F5 and F6 set the modified flag, and none of them moves the position, so the
    // save goes to the record on screen; the next pass finds the new position's record.
    if (v.modified) SaveEntry(v);
  }
}

// Reads an entry number as every number prompt does (the leading decimal number, rounded
// halves to even), limited to 1..count.
int EntryNumberOf(const std::string& text) {
  const int n = RoundedValue(text);
  const int count = Log().count;
  if (n > count) return count;
  return n < 1 ? 1 : n;
}

// The entry-number prompt; 0 when the user left with Esc.
int AskEntryNumber(int offered) {
  std::string digits = std::to_string(offered);
  FillBar(1, 80, 25, 25);
  PrintAt("What is the ENTRY NUMBER to Edit [" + digits + "] ", 25, 10, Attrs().highlight);
  std::string text = FitField(digits, 5);
  int col = 44;
  Editor().FieldNo = 1;
  Editor().highlight = true;
  Editor().freeLength = false;
  EditField(25, col, text);
  if (Editor().FieldNo > kNavEsc) return 0;
  return EntryNumberOf(text);
}

bool OpenScreen() {
  if (Paging().searchAllLogbooks) return false;
  Program().screen = CurrentScreen::EditScreen;
  NotepadText().assign(kNoteLength, ' ');
  return true;
}

void ListAndEdit(const std::string& pattern);

}  // namespace

int& SaveCounter() {
  static int counter = 0;
  return counter;
}

void EditEntry(int entry) {
  CurrentScreen previous = Program().screen;
  if (!OpenScreen() || Log().count <= 0) return;
  if (entry > Log().count) entry = Log().count;
  if (entry < 1) entry = 1;
  EditLoop(entry);
  Program().screen = previous;
}

void ChooseAndEdit(int offered) {
  CurrentScreen previous = Program().screen;
  if (!OpenScreen() || Log().count <= 0) return;
  int entry = AskEntryNumber(offered);
  if (entry > 0) EditLoop(entry);
  Program().screen = previous;
}

void EditByPattern(const std::string& pattern) {
  CurrentScreen previous = Program().screen;
  if (!OpenScreen()) return;
  ListAndEdit(pattern);
  Program().screen = previous;
}

namespace {

void ListAndEdit(const std::string& pattern) {
  int count = Log().count;
  int matches = 0;
  int last = 0;
  for (int n = 1; n <= count; ++n) {
    if (Log().index[n].callsign.find(pattern) != std::string::npos) last = n;
  }
  ClearScreen(Attrs().normal);
  Program().abortFlag = false;   // only an Esc during this listing may stop it
  Paging().lastPosition = last;
  bool first = true;
  for (int n = 1; n <= count && last > 0; ++n) {
    if (Log().index[n].callsign.find(pattern) == std::string::npos) continue;
    matches += 1;
    ReadEntry(n);
    if (!Program().abortFlag) {
      int shown = n;
      OutputEntry(OutputKind::Screen, shown, true, first);
    }
    if (Program().abortFlag) {
      Paging().lastPosition = 0;
      return;
    }
  }
  Paging().lastPosition = 0;
  if (matches == 0) {
    Program().pendingMessage = "NO LOG ENTRIES FOR " + pattern;
    return;
  }
  if (matches == 1) {
    EditLoop(last);
    return;
  }
  int entry = AskEntryNumber(last);
  if (entry > 0) EditLoop(entry);
}

}  // namespace
