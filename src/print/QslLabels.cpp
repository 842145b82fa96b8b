// SPDX-License-Identifier: MIT
// QSL labels: the label layouts, the options screen (type, status update, bottom line) and the
// label output of a print run or a search.
#include "print/QslLabels.h"

#include "state/ProgramState.h"
#include "logstore/DateTime.h"
#include "logstore/LogStore.h"
#include "print/PrintChannel.h"
#include "print/PrintState.h"
#include "print/PrinterDevice.h"
#include "print/Paging.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/FieldEditor.h"
#include "screen/Video.h"
#include "setup/Config.h"

namespace {

// Builds the text of QSL labels, asks for the options of a run and prints one label per call.
// LabelOptions leaves the type and the update choice in Printing() and the bottom line in
// Program(), and reports a cancelled run through abortFlag. OutputLabel reads those settings back,
// so they must be settled first, and it takes the QSO from the work buffer, which has to be filled
// before the call. With updating on, it then rewrites the QSO in the logbook and, where it
// applies, in the index.
constexpr int kLabelWidth = 34;
constexpr int kTypeCount = 5;
constexpr int kDefaultType = 2;
constexpr int kFirstTypeRow = 8;
constexpr int kTypeCol = 25;
constexpr int kBarCol = 23;
constexpr int kBarWidth = 36;
constexpr int kEnterKey = 13;
constexpr int kEscKey = 27;

struct LabelTypeDef {
  const char* count;
  const char* kind;
  const char* size;
  bool graphic;        // the callsign line in double width
  int extraBlankLines; // after the label's empty line
};

// Type n is entry n - 1. The kind and size texts are blank-padded to equal widths so the menu
// columns line up.
const LabelTypeDef kTypes[kTypeCount] = {
    {"5", "standard", "    3.5  x  15/16", false, 0},
    {"5", "graphic ", "    3.5  x  15/16", true, 0},
    {"5", "standard", "    3.5  x  1.5  ", false, 4},
    {"5", "graphic ", "    3.5  x  1.5  ", true, 4},
    {"1", "standard", "    5    x  7/16 ", false, 0},
};

std::string First(const std::string& field, size_t n) { return FitField(field, static_cast<int>(n)); }

std::string MenuText(int type) {
  const LabelTypeDef& t = kTypes[type - 1];
  return std::string(t.count) + "-line " + t.kind + t.size;
}

// Three line ends in all: a blank line, the text, a blank line.
std::string SingleLineLabel(const LogRecord& rec) {
  const std::string& end = kPrinterLineEnd;
  return end + FitField(rec.callsign, kCallsign.width) +
         FormatDateTime(rec.startTime, "dd   mm  yy  hh:mm  ") + First(rec.frequency, 4) + " " +
         First(rec.reportSent, 3) + "  " + FitField(rec.mode, kMode.width) + end + end;
}

// Repaints attributes only, so the menu text stays. The entries are drawn in highlight, which is
// why the selected one shows in normal.
void ShowTypeBar(int type, bool on) {
  PaintCells(0, kFirstTypeRow + type - 1, kBarCol, on ? Attrs().normal : Attrs().highlight,
             kBarWidth);
}

void OptionsBox() { DrawBox(16, 66, 5, 15, 3, Attrs().highlight, Attrs().highlight, 0); }

// False on Esc.
bool ChooseLabelType() {
  OptionsBox();
  PrintAt(" Label Options ", 5, 18, Attrs().highlight);
  PrintAt("label size (inches):", 6, 40, Attrs().highlight);
  PrintState& ps = Printing();
  // The first showing finds 0 and starts on type 2, row 9. This default stays stored even after
  // Esc.
  if (ps.labelType < 1 || ps.labelType > kTypeCount) ps.labelType = kDefaultType;
  for (int type = 1; type <= kTypeCount; ++type)
    PrintAt(MenuText(type), kFirstTypeRow + type - 1, kTypeCol, Attrs().highlight);
  int row = kFirstTypeRow + ps.labelType - 1;
  ShowTypeBar(ps.labelType, true);
  for (;;) {
    const int oldRow = row;
    int key = 0;
    int wrap = 0;
    WaitNavKey(kFirstTypeRow, 1, kFirstTypeRow + kTypeCount - 1, row, key, wrap);
    if (key == kEscKey) return false;
    if (row != oldRow) {
      ShowTypeBar(oldRow - kFirstTypeRow + 1, false);
      ShowTypeBar(row - kFirstTypeRow + 1, true);
    }
    if (key == kEnterKey) break;
  }
  // Stored on Enter only, so Esc drops a moved selection; row 10 gives 10 - 8 + 1 = type 3.
  ps.labelType = row - kFirstTypeRow + 1;
  return true;
}

// False on Esc.
bool AskLabelLine() {
  OptionsBox();
  std::string& line = Program().qslLabelLine;
  line = FitField(line, kLabelWidth);
  PrintAt("Bottom line of text on label now reads:", 7, 21, Attrs().highlight);
  PrintAt(" " + line, 9, 21, Attrs().normal);
  PrintAt("Enter new text below or hit " + kEnterSymbol + " to accept...", 11, 21,
          Attrs().highlight);
  // The edit works on a copy because `line` refers to the stored text, which Esc must leave as it
  // was.
  std::string text = line;
  int col = 22;
  Editor().FieldNo = 1;
  EditField(13, col, text);
  if (Editor().FieldNo > kNavEsc) return false;
  line = FitField(text, kLabelWidth);
  return true;
}

}  // namespace

std::string LabelText(const LogRecord& rec, int type, const std::string& labelLine,
                      bool graphicsPrinter) {
  if (type == 5) return SingleLineLabel(rec);
  // Type 5 has already returned; a number outside 1-5 prints as type 2 instead of indexing past
  // the table.
  const LabelTypeDef& t = kTypes[(type >= 1 && type <= 4 ? type : kDefaultType) - 1];
  const std::string& end = kPrinterLineEnd;
  std::string call = FitField(rec.callsign, kCallsign.width);
  std::string out;
  if (t.graphic) {
    // The prefix takes 16 columns and a double-width character two: 9 characters give 16 + 18 =
    // 34, the full label width, while 10 would need 36.
    if (RightTrim(call).size() < 10) out += "Confirming QSO: ";
    out += kDoubleWidthOn + call + kDoubleWidthOff + end;
    out += std::string(16, ' ') + "MODE:";
  } else {
    out += "------ Confirming QSO With -------" + end;
    out += call + "    MODE:";
  }
  out += FitField(rec.mode, kMode.width) + "  MHz:" + First(rec.frequency, 3) + end;
  out += "DATE:" + FormatDateTime(rec.startTime, "dd-mmm-yy") + "  UTC:" +
         FormatDateTime(rec.startTime, "hh:mm") + "  RST:" + First(rec.reportSent, 3) + end;
  char rule = t.graphic ? PrinterRuleChar(graphicsPrinter) : '-';
  out += std::string(kLabelWidth, rule) + end;
  std::string line = FitField(labelLine, kLabelWidth);
  // Centres by the trimmed length: 10 characters get 12 blanks, 34 get none. FitField's limit of
  // 34 keeps the unsigned subtraction from wrapping.
  out += std::string((35 - RightTrim(line).size()) / 2, ' ') + line + end;
  out += end;
  // Types 1 and 2 end after six line ends, types 3 and 4 after ten; a changed count shifts every
  // following label.
  for (int i = 0; i < t.extraBlankLines; ++i) out += end;
  return out;
}

std::string QslStatusAfterLabel(const std::string& status) {
  std::string s = FitField(status, 1);
  return (s == "R" || s == "X") ? "X" : "S";
}

void LabelOptions() {
  if (!ChooseLabelType()) {
    Program().abortFlag = true;
    return;
  }
  bool update = false;
  AskYesNo(" Update QSL STATUS in the log", 24, 2, update);
  Printing().updateQsl = update;
  if (update && LogIsReadOnly()) {
    // The statuses could not be stored: no label is printed for an update that cannot be.
    Program().pendingMessage = kReadOnlyMessage;
    Program().abortFlag = true;
    return;
  }
  // The single-line label has no bottom line to ask for.
  if (Printing().labelType == 5) return;
  if (!AskLabelLine()) Program().abortFlag = true;
}

void OutputLabel(int position) {
  LogRecord& rec = Log().buffers[kWorkBuffer];
  PrintChannelWrite(LabelText(rec, Printing().labelType, Program().qslLabelLine,
                              Cfg().graphicsPrinter));
  if (!Printing().updateQsl) return;
  // Changed only after the label text was built and written. The buffer keeps the new status even
  // if no record number is found below.
  rec.qslStatus = QslStatusAfterLabel(rec.qslStatus);
  int32_t record = RecordNumberFor(position);
  if (record < 1) return;
  WriteRecord(kWorkBuffer, record);
  // A rewritten QSO is marked changed in the index, as every other rewrite marks it. In a
  // search of every logbook the record belongs to another file: the loaded index stays.
  std::vector<IndexEntry>& index = Log().index;
  if (Paging().searchAllLogbooks || position < 1 || position >= static_cast<int>(index.size()))
    return;
  CopyToIndex(position, rec);
  // Set after the copy, so that nothing CopyToIndex writes can replace the mark.
  index[position].editMark = '+';
}
