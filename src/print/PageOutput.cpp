// SPDX-License-Identifier: MIT
// Printed pages of the log: each page starts with the centred page text and the headings of
// its layout and ends, once more than 50 lines are used, with the footer and a form feed.
#include "print/PageOutput.h"

#include "state/ProgramState.h"
#include "logstore/LogStore.h"
#include "print/PrintChannel.h"
#include "print/PrintState.h"
#include "print/PrinterDevice.h"
#include "print/EntryLayout.h"
#include "logging/Notepad.h"
#include "print/Paging.h"
#include "print/QslLabels.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/FieldEditor.h"
#include "screen/Video.h"
#include "setup/Config.h"

namespace {

constexpr int kPageLines = 50;          // a page ends once the line counter exceeds this
constexpr int kNoteBreakLine = 44;      // a notepad entry below this starts a new page
constexpr int kFooterWidth = 79;
constexpr int kPageTextWidth = 72;      // the field inside the page-text box
constexpr int kPageTextRow = 20;
constexpr int kPageTextCol = 5;

const std::string kPageTextPrompt = " Enter text to print at top of each page ";

// False when the user left with Esc.
bool AskPageText() {
  DrawBox(2, 77, 18, 22, 3, Attrs().highlight, Attrs().highlight, 0);
  PrintAt(kPageTextPrompt, 18, 4, Attrs().highlight);
  std::string text(kPageTextWidth, ' ');
  int col = kPageTextCol;
  Editor().FieldNo = 1;
  EditField(kPageTextRow, col, text);
  if (Editor().FieldNo > kNavEsc) return false;
  text = RightTrim(text);
  Printing().pageText = std::string(40 - text.size() / 2, ' ') + text;
  return true;
}

void EndPage(PagingState& pg, bool detailed) {
  if (!detailed) PrintChannelWrite(kPrinterLineEnd + kPrinterLineEnd);
  PrintChannelWrite(PageFooter(Cfg().callsign, LogShortName(), pg.pageNumber) + kPrinterPageEnd);
  pg.lineCounter = 1;
  pg.pageNumber += 1;
}

void PrintDetailed(const LogRecord& rec, int position) {
  PagingState& pg = Paging();
  if (rec.notepad > 0 && pg.lineCounter > kNoteBreakLine) {
    // No footer for a page cut short by a notepad entry.
    pg.lineCounter = 1;
    pg.pageNumber += 1;
    PrintChannelWrite(kPrinterPageEnd);
  }
  std::string out;
  if (pg.lineCounter == 1) {
    auto headings = DetailHeadings();
    out += Printing().pageText + kPrinterLineEnd + kPrinterLineEnd + headings[0] + headings[1];
  }
  pg.lineCounter += 4;
  auto lines = DetailLines(rec, position);
  out += lines[0] + lines[1] + lines[2];
  if (rec.notepad > 0) {
    ReadNote(rec.notepad);
    out += NotepadText();
    pg.lineCounter += 6;
  }
  out += std::string(80, PrinterRuleChar(Cfg().graphicsPrinter));
  PrintChannelWrite(out);
}

void PrintSingleLine(const LogRecord& rec, int position) {
  PagingState& pg = Paging();
  std::string out;
  if (pg.lineCounter == 1) {
    out += Printing().pageText + kPrinterLineEnd + std::string(80, '-') + QuickHeading() +
           kPrinterLineEnd;
  }
  pg.lineCounter += 1;
  out += QuickLine(rec, position);
  PrintChannelWrite(out);
}

}  // namespace

std::string LogShortName() {
  const std::string& name = Log().lastLoadedName;
  return name.size() > 8 ? name.substr(name.size() - 8) : name;
}

std::string PageFooter(const std::string& callsign, const std::string& shortName, int page) {
  std::string left = RightTrim(callsign);
  std::string right = shortName + "  Page " + std::to_string(page);
  int blanks = kFooterWidth - static_cast<int>(left.size() + right.size());
  return left + std::string(blanks > 0 ? blanks : 1, ' ') + right;
}

void OutputEntryOnPrinter(int position, bool detailed, bool& first) {
  PagingState& pg = Paging();
  if (first) {
    first = false;
    if (!AskPageText()) {
      Program().abortFlag = true;
      return;
    }
    pg.lineCounter = 1;
    pg.pageNumber = 1;
  }
  const LogRecord& rec = Log().buffers[kWorkBuffer];
  if (detailed) {
    PrintDetailed(rec, position);
  } else {
    PrintSingleLine(rec, position);
  }
  if (pg.lineCounter > kPageLines) EndPage(pg, detailed);
}

void OutputEntryOnPaper(OutputKind kind, int position, bool detailed, bool& first) {
  if (kind == OutputKind::QslLabel) {
    first = false;
    OutputLabel(position);
    return;
  }
  OutputEntryOnPrinter(position, detailed, first);
}
