// SPDX-License-Identifier: MIT
// The detail and quick views: reading entries, writing them to the screen device and paging
// with the position keys; and the worked-before history of the logging screen.
#include "review/Views.h"

#include "state/ProgramState.h"
#include "state/Clock.h"
#include "logging/ClockRefresh.h"
#include "logging/LoggingState.h"
#include "logstore/LogStore.h"
#include "openlogbook/LogbookFrame.h"
#include "packet/PacketState.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"
#include "platform/Keyboard.h"
#include "print/PageOutput.h"
#include "print/QslLabels.h"
#include "review/EditScreen.h"
#include "print/EntryLayout.h"
#include "logging/Notepad.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/FieldEditor.h"
#include "screen/Mouse.h"
#include "screen/ScreenParams.h"
#include "screen/Video.h"
#include "setup/Config.h"

namespace {

constexpr int kDetailFirstRow = 3;       // headings of the detail view
constexpr int kDetailPageRow = 5;        // first entry row of later pages
constexpr int kQuickPageRow = 2;
constexpr int kQuickPerPage = 23;
constexpr int kNoteLimitLine = 15;       // a notepad starting below this goes to the next page
constexpr int kKeyRow = 25;

const std::string kEditKey = "<F1> = Edit";
const std::string kEscKey = " <Esc> = Main Menu      ";

// Position keys of the view, as the key wait reports them.
enum class ViewKey { Esc, F1, Home, End, PgUp, Up, Down, Other };

// The last 8 characters, because the title bar prints the name from column 72 and a longer one
// would run past column 80.
std::string ShortName() {
  const std::string& name = Log().lastLoadedName;
  return name.size() > 8 ? name.substr(name.size() - 8) : name;
}

// Keeps a blank in the sign's place for zero and above, so 23 gives " 23" and -5 gives "-5"; the
// entry range on the key row gets its spacing from this.
std::string Signed(int value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }

// A start row past 25 clears nothing, which the detail page relies on when its line counter runs
// beyond the screen.
void ClearRows(int fromRow) {
  for (int row = fromRow; row <= 25; ++row) {
    if (row >= 1) PrintAt(std::string(80, ' '), row, 1, Attrs().normal);
  }
}

void WriteLines(const std::string* lines, int n) {
  for (int i = 0; i < n; ++i) ScreenDeviceWrite(lines[i]);
}

// Waits for one key (a right click counts as Esc) without busy waiting.
ViewKey WaitViewKey() {
  ScreenParams& sp = Params();
  for (;;) {
    std::string keys;
    InputPoll(sp, keys);
    if (!keys.empty()) {
      // An extended key arrives as a zero byte with its scan code last; a lone character is
      // compared with Esc further down.
      if (keys.size() >= 2 && keys[0] == '\0') {
        switch (static_cast<uint8_t>(keys.back())) {
          case platform::kScanF1: return ViewKey::F1;
          case platform::kScanHome: return ViewKey::Home;
          case platform::kScanEnd: return ViewKey::End;
          case platform::kScanPgUp: return ViewKey::PgUp;
          case platform::kScanUp:
          case platform::kScanLeft: return ViewKey::Up;
          case platform::kScanDown:
          case platform::kScanRight: return ViewKey::Down;
          default: return ViewKey::Other;
        }
      }
      return keys[0] == 27 ? ViewKey::Esc : ViewKey::Other;
    }
    if (sp.rightButton) {
      // Waiting for the release keeps one click from also answering the next key wait.
      MouseWaitRelease();
      return ViewKey::Esc;
    }
    // The clock has to be refreshed inside the loop, since this wait holds control until a key or
    // click comes.
    ClockRefresh();
    platform::IdleWait();
  }
}

// Acts on the key that ends a page: moves the position (k = entries on the page) or aborts.
void MoveByKey(int& position, int k) {
  int count = Log().count;
  switch (WaitViewKey()) {
    case ViewKey::Esc:
      Program().abortFlag = true;
      return;
    case ViewKey::F1: {
      // With a search over all logbooks F1 does not edit and acts like any other key.
      if (Paging().searchAllLogbooks) break;
      // The current screen is put back after the edit, and the abort flag then ends the view that
      // called.
      CurrentScreen screen = Program().screen;
      ChooseAndEdit(position);
      Program().screen = screen;
      Program().abortFlag = true;
      return;
    }
    case ViewKey::Home: position = 0; break;
    case ViewKey::End: position = count - 2; break;
    case ViewKey::PgUp: position -= 2 * k; break;
    case ViewKey::Up: position = position - k - 1; break;
    case ViewKey::Down: position = position + 1 - k; break;
    case ViewKey::Other: break;
  }
  // Keeps the last page full: with 100 entries and k = 23, End asks for 98, gets 77 and shows 78
  // to 100. The quick view clears no old rows, so it depends on this. The check against 0 must
  // come second, as a log shorter than a page makes count - k negative.
  if (position > count - k) position = count - k;
  if (position < 0) position = 0;
}

// A last position of 0 means no limit was set, and the end of the log counts instead.
int LastPosition() {
  int last = Paging().lastPosition;
  return last > 0 ? last : Log().count;
}

void DetailTitleBar() {
  FillBar(1, 80, 1, 2);
  LogbookFrame(false);
  PrintAt(ShortName(), 1, 72, Attrs().highlight);
}

// Prints the working record below the previous one and waits for a key only when the page ends.
// The line counter starts each page at 1 and runs 4 behind the next free row: a plain entry adds 4
// (three lines and a rule), one with its notepad adds 10. The position may be changed here, by a
// deferred notepad or by the key.
void OutputDetailOnScreen(int& position, bool& first) {
  PagingState& pg = Paging();
  const LogRecord& rec = Log().buffers[kWorkBuffer];
  if (first) {
    pg.lineCounter = 1;
    pg.pageNumber = 1;
    ScreenDeviceLocate(kDetailFirstRow, 1);
    pg.headingsWanted = true;
    first = false;
  }
  if (pg.lineCounter == 1) {
    pg.recordsOnPage = 0;
    pg.linesPerRecord = 5;
    // Later pages start below the headings, which stay on the screen from the first page.
    if (!pg.headingsWanted) ScreenDeviceLocate(kDetailPageRow, 1);
  }
  pg.lineCounter += 4;
  if (pg.headingsWanted) {
    // The title bar belongs to the main-menu views and the edit screen; the search keeps its
    // own header line there.
    CurrentScreen screen = Program().screen;
    if (screen != CurrentScreen::Logging && screen != CurrentScreen::Search) {
      DetailTitleBar();
      ScreenDeviceLocate(kDetailFirstRow, 1);
    }
    auto headings = DetailHeadings();
    WriteLines(headings.data(), 2);
    pg.headingsWanted = false;
  }
  auto lines = DetailLines(rec, position);
  WriteLines(lines.data(), 3);
  PaintCells(0, kDetailFirstRow, 1, Attrs().highlight, 80);

  if (rec.notepad != 0 && Program().screen != CurrentScreen::EditScreen) {
    // The notepad no longer fits, so the entry is taken off the page and shown again at the top of
    // the next. After three plain entries the counter is 17 here: rows from 20 down are cleared,
    // the position steps back by one, and the added 4 makes 21, which ends the page. The record
    // count drops by one to cancel the increment below.
    if (pg.lineCounter > kNoteLimitLine) {
      ClearRows(pg.lineCounter + 3);
      pg.recordsOnPage -= 1;
      position -= 1;
      pg.lineCounter += 4;
    } else {
      ReadNote(rec.notepad);
      ScreenDeviceWrite(NotepadText());
      // The value 2 stays for the rest of the page and selects the lower limit in the page-full
      // test.
      pg.linesPerRecord = 2;
      pg.lineCounter += 6;
    }
  }
  ScreenDeviceWrite(std::string(80, Cfg().graphicsPrinter ? '\xC4' : '-'));
  pg.recordsOnPage += 1;

  bool lastEntry = position >= LastPosition();
  CurrentScreen screen = Program().screen;
  // Edit and search get control back after their last entry without a key wait. An entry deferred
  // for its notepad does not count as the last, since the position has already stepped back.
  if ((screen == CurrentScreen::EditScreen || screen == CurrentScreen::Search) && lastEntry) return;
  // Five plain entries take the counter from 1 to 21 and fill rows 5 to 24; two entries with
  // notepads reach 21 as well.
  bool full = (pg.linesPerRecord == 5 && pg.lineCounter > 17) ||
              (pg.linesPerRecord == 2 && pg.lineCounter > 15);
  if (!full && position < Log().count) return;

  // On a short last page this removes what an earlier page left: two plain entries give counter 9,
  // so rows from 13 down are blanked.
  ClearRows(pg.lineCounter + 4);
  pg.lineCounter = 1;
  PrintAt((pg.searchAllLogbooks ? std::string(11, ' ') : kEditKey) + kEscKey, kKeyRow, 1,
          Attrs().highlight);
  PrintAt("      <PgUp><PgDn>" + kUpDownSymbol + "<Home><End> = Position ", kKeyRow, 36,
          Attrs().highlight);
  MoveByKey(position, pg.recordsOnPage);
}

// One row per entry: the heading in row 1, 23 entries in rows 2 to 24 and the keys in row 25. The
// counter reaches 24 after the 23rd entry, and that or the end of the log ends the page.
void OutputQuickOnScreen(int& position, bool& first) {
  PagingState& pg = Paging();
  const LogRecord& rec = Log().buffers[kWorkBuffer];
  if (first) {
    pg.lineCounter = 1;
    pg.pageNumber = 1;
    ScreenDeviceLocate(1, 1);
    pg.headingsWanted = true;
    first = false;
  }
  if (pg.lineCounter == 1 && !pg.headingsWanted) ScreenDeviceLocate(kQuickPageRow, 1);
  pg.lineCounter += 1;
  if (pg.headingsWanted) {
    ScreenDeviceWrite(QuickHeading());
    ScreenDeviceLocate(kQuickPageRow, 1);
    pg.headingsWanted = false;
  }
  ScreenDeviceWrite(QuickLine(rec, position));
  PaintCells(0, 1, 1, Attrs().highlight, 80);
  int count = Log().count;
  if (pg.lineCounter <= kQuickPerPage && position != count) return;

  pg.lineCounter = 1;
  FillBar(1, 80, kKeyRow, kKeyRow);
  PrintAt(ShortName() + " Entries:", kKeyRow, 2, Attrs().highlight);
  PrintAt("Keys: " + kUpDownSymbol + " <Home> <PageUp> <PageDn> <End> <Esc>", kKeyRow, 33,
          Attrs().highlight);
  if (position < count) {
    PrintAt(Signed(position - 22) + " -" + Signed(position), kKeyRow, 17, Attrs().highlight);
  } else {
    PrintAt(" TOTAL" + Signed(count), kKeyRow, 17, Attrs().highlight);
    PrintAt("    MAIN MENU:", kKeyRow, 60, Attrs().highlight);
  }
  MoveByKey(position, kQuickPerPage);
}

}  // namespace

// The entry must already be in the work buffer, as the screen routines take the record from there
// and use the position for numbering and paging.
void OutputEntry(OutputKind kind, int& position, bool detailed, bool& first) {
  if (kind != OutputKind::Screen) {
    OutputEntryOnPaper(kind, position, detailed, first);
    return;
  }
  if (detailed) {
    OutputDetailOnScreen(position, first);
  } else {
    OutputQuickOnScreen(position, first);
  }
}

// The abort flag is the only way out of the loop, so it is cleared first and is still set on
// return. Esc, an edit or a read that aborts sets it.
void View(bool detailed) {
  if (Log().count <= 0) return;
  ClearScreen(Attrs().normal);
  Clock().boxOn = false;
  Program().abortFlag = false;
  // Drops any limit left by an earlier run, so the whole log is paged.
  Paging().lastPosition = 0;
  bool first = true;
  int position = 1;
  while (!Program().abortFlag) {
    ReadEntry(position);
    if (Program().abortFlag) break;
    OutputEntry(OutputKind::Screen, position, detailed, first);
    position += 1;
  }
}

void DetailView() { View(true); }

void QuickView() { View(false); }

void WorkedBeforeView() {
  // The TNC monitor writes into the same rows of the logging screen: it waits meanwhile.
  MonitorHold hold;
  // Rows 20 to 24 hold exactly the two heading lines and three entry lines, so each match
  // overwrites the one before.
  DrawBox(1, 80, 20, 24, 0, Attrs().normal, Attrs().normal, 0);
  FillBar(1, 80, 25, 25);
  PrintAt("...Hit any key for earlier QSOs or <Esc> to return", 25, 29, Attrs().highlight);
  // The index keeps callsigns at field width with their trailing blanks, so the typed one is
  // padded before the comparison.
  std::string call = FitField(Log().buffers[kEntryBuffer].callsign, 12);
  for (int n = Log().count; n >= 1 && !Program().abortFlag; --n) {
    if (Log().index[n].callsign != call) continue;
    ReadEntry(n);
    if (Program().abortFlag) break;
    ScreenDeviceLocate(20, 1);
    auto headings = DetailHeadings();
    WriteLines(headings.data(), 2);
    auto lines = DetailLines(Log().buffers[kWorkBuffer], n);
    WriteLines(lines.data(), 3);
    PaintCells(0, 20, 1, Attrs().highlight, 80);
    if (WaitViewKey() == ViewKey::Esc) break;
  }
  // Keeps an aborted read from ending more than this history.
  Program().abortFlag = false;
  Logging().fieldNo = 2;
}
