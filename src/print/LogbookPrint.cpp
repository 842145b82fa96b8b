// SPDX-License-Identifier: MIT
// The range screen (all QSOs, by entry number, by date; F1 switches the page layout) and the
// print run that sends the chosen entries to the printer as pages or labels.
#include "print/LogbookPrint.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "state/ProgramState.h"
#include "state/Clock.h"
#include "logging/DateFormat.h"
#include "logstore/LogStore.h"
#include "openlogbook/LogbookFrame.h"
#include "print/PageOutput.h"
#include "print/PrintChannel.h"
#include "print/PrintState.h"
#include "print/QslLabels.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/FieldEditor.h"
#include "screen/Video.h"
#include "setup/Config.h"

namespace {

constexpr int kAllRow = 8;
constexpr int kNumberRow = 10;
constexpr int kDateRow = 12;
constexpr int kTextCol = 22;
constexpr int kBarCol = 19;
constexpr int kBarWidth = 46;
constexpr int kFromDateCol = 40;
constexpr int kToDateCol = 54;
constexpr int kFormatRow = 20;
constexpr int kMessageRow = 25;
constexpr int kEnterKey = 13;
constexpr int kEscKey = 27;
constexpr int kF1Key = 59;

const std::string kNumberText = "Print QSOs from number [";
const std::string kDetailedName = "DETAILED";
const std::string kSingleName = "SINGLE LINE";

struct Range {
  std::string fromText = "1";
  std::string toText;
  std::string fromDate;
  std::string toDate;
};

std::string FormatName(bool detailed) { return detailed ? kDetailedName : kSingleName; }

std::string NumberRowText(const Range& r) {
  return kNumberText + " " + r.fromText + " " + std::string(r.toText.size() - 1, ' ') +
         "] to [ " + r.toText + " ]";
}

// Columns of the first digits of the two numbers on their row: the from field is as wide as
// the to number.
int FromNumberCol() { return kTextCol + static_cast<int>(kNumberText.size()) + 1; }
int ToNumberCol(const Range& r) {
  return FromNumberCol() + static_cast<int>(r.toText.size()) + 8;   // past " ] to [ "
}

void DrawRangeScreen(OutputKind kind, const Range& r, int chosenRow) {
  const int hl = Attrs().highlight;
  DrawBox(16, 66, 5, 15, 3, hl, hl, 0);
  if (kind == OutputKind::Printer) {
    PrintAt(" Logbook Print ", 5, 21, hl);
    DrawBox(16, 66, 18, 22, 3, hl, hl, 0);
    PrintAt(" Selected Format ", 18, 21, hl);
    bool d = Printing().detailed;
    PrintAt(FormatName(d) + "... hit <F1> for " + FormatName(!d), kFormatRow, 22, hl);
  } else {
    PrintAt(" QSL Labels ", 5, 21, hl);
  }
  PrintAt(" " + kUpDownSymbol + " or <Esc> ", 5, 50, hl);
  PrintAt("Print ALL QSOs in the logbook file", kAllRow, kTextCol, hl);
  PrintAt(NumberRowText(r), kNumberRow, kTextCol, hl);
  PrintAt("Print from dates [" + r.fromDate + "] to [" + r.toDate + "]", kDateRow, kTextCol, hl);
  PaintCells(0, chosenRow, kBarCol, Attrs().normal, kBarWidth);
}

// The whole number of a typed text (0 when it does not start with one).
long TypedNumber(const std::string& text) { return std::lround(std::strtod(text.c_str(), nullptr)); }

// Edits one number in place; false on Esc. F1 leaving the field asks for the format toggle.
bool EditNumber(int col, int width, std::string& text, bool& toggleAsked) {
  std::string field = FitField(text, width);
  Editor().FieldNo = 1;
  EditField(kNumberRow, col, field);
  if (Editor().FieldNo > kNavEsc) return false;
  if (Editor().FieldNo == 1 + kNavF1) toggleAsked = true;
  text = field;
  return true;
}

// From and to entry numbers; false on Esc.
bool AskNumbers(Range& r, int& from, int& to, bool& toggleAsked) {
  const int count = Log().count;
  const int width = static_cast<int>(r.toText.size());
  if (!EditNumber(FromNumberCol(), width, r.fromText, toggleAsked)) return false;
  long value = TypedNumber(r.fromText);
  from = static_cast<int>(value < 1 ? 1 : value > count ? count : value);
  if (!EditNumber(ToNumberCol(r), width, r.toText, toggleAsked)) return false;
  value = TypedNumber(r.toText);
  to = static_cast<int>(value <= 0 || value > count ? count : value);
  return true;
}

// A typed date as its day number; a text that does not read falls back as every typed date
// does (the last good date, else today).
double DayOf(const std::string& text) {
  double day = 0;
  if (ParseDateText(text, Cfg().dateFormat, day)) return std::floor(day);
  return std::floor(DateTimeFromTexts(text, "00:00:00"));
}

// From and to days; false on Esc.
bool AskDates(Range& r, double& fromDay, double& toDay) {
  int col = kFromDateCol;
  Editor().FieldNo = 1;
  Editor().dateMode = true;
  EditField(kDateRow, col, r.fromDate);
  if (Editor().FieldNo > kNavEsc) return false;
  col = kToDateCol;
  Editor().FieldNo = 1;
  Editor().dateMode = true;
  EditField(kDateRow, col, r.toDate);
  if (Editor().FieldNo > kNavEsc) return false;
  fromDay = DayOf(r.fromDate);
  toDay = DayOf(r.toDate);
  return true;
}

// The range row chosen with Enter; 0 on Esc.
int ChooseRangeRow(OutputKind kind, const Range& r) {
  int row = kNumberRow;
  for (;;) {
    DrawRangeScreen(kind, r, row);
    int key = 0;
    int wrap = 0;
    WaitNavKey(kAllRow, 2, kDateRow, row, key, wrap);
    if (key == kEscKey) return 0;
    if (key == kEnterKey) return row;
    if (key == kF1Key && kind == OutputKind::Printer) Printing().detailed = !Printing().detailed;
  }
}

// Logbook print: the last word before printing; false when the user left with Esc.
bool ReadyToPrint(OutputKind kind, bool toggleAsked) {
  PrintAt("When ready to print... HIT ANY KEY", kMessageRow, 3, Attrs().normal);
  if (kind != OutputKind::Printer) return true;
  int current = 0;
  int key = 0;
  int wrap = 0;
  WaitNavKey(0, 1, 1, current, key, wrap);
  if (toggleAsked || key == kF1Key) {
    Printing().detailed = !Printing().detailed;
    PrintAt(FormatName(Printing().detailed) + std::string(28, ' '), kFormatRow, 22,
            Attrs().highlight);
  }
  return key != kEscKey;
}

}  // namespace

void PrintOrLabels(OutputKind kind) {
  const int count = Log().count;
  if (count <= 0) return;
  PrintChannelRun run;
  Program().abortFlag = false;
  bool first = true;
  Clock().boxOn = false;
  LogbookFrame(true);

  Range r;
  ReadRecord(RecordNumberFor(1));
  r.fromDate = FitField(FormatLogDate(Log().buffers[kWorkBuffer].startTime), 8);
  ReadRecord(RecordNumberFor(count));
  r.toDate = FitField(FormatLogDate(Log().buffers[kWorkBuffer].endTime), 8);
  r.toText = std::to_string(count);

  int row = ChooseRangeRow(kind, r);
  if (row == 0) return;
  int from = 1;
  int to = count;
  bool byDate = row == kDateRow;
  double fromDay = 0;
  double toDay = 0;
  bool toggleAsked = false;
  if (row == kNumberRow && !AskNumbers(r, from, to, toggleAsked)) return;
  if (byDate && !AskDates(r, fromDay, toDay)) return;
  if (kind == OutputKind::QslLabel) {
    LabelOptions();
    if (Program().abortFlag) return;
  }
  if (!ReadyToPrint(kind, toggleAsked)) {
    Program().abortFlag = true;
    return;
  }
  PrintAt("Printing... Hit <Esc> key to abort", kMessageRow, 3, Attrs().normal);

  const bool detailed = Printing().detailed;
  for (int position = from; position <= to && !Program().abortFlag; ++position) {
    ReadEntry(position);
    if (Program().abortFlag) break;
    double start = Log().buffers[kWorkBuffer].startTime;
    if (byDate && !(start >= fromDay && start < toDay + 1)) continue;
    OutputEntryOnPaper(kind, position, detailed, first);
  }
  PrintChannelFinish();
}
