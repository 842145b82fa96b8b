// SPDX-License-Identifier: MIT
// The cell array rendered through ncursesw: CP437 glyphs (ASCII without a UTF-8 locale), CGA
// colours by lazily made colour pairs, the hardware cursor, and the request to enlarge a
// terminal smaller than 80 x 25. Only cells that changed since the last render are drawn.
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <map>
#include <ncurses.h>
#include <string>
#include "platform/AttrLook.h"
#include "platform/Cp437.h"
#include "platform/Video.h"
#include "platform/terminal/CursorCodes.h"
#include "platform/terminal/TerminalState.h"
// Last: it defines a macro for every terminal capability name.
#include <term.h>

namespace platform {
namespace {

struct Screen {
  SCREEN* screen = nullptr;
  FILE* out = nullptr;
  bool open = false;
  bool suspended = false;
  bool utf8 = false;
  int colours = 0;                  // 0: monochrome
  std::map<int, short> pairs;       // fg * 16 + bg -> pair number
  short nextPair = 1;
  Cell shadow[kScreenRows][kScreenCols];
  bool repaint = true;
  bool tooSmall = false;
  int cursorShown = -1;             // visibility last sent: 0 hidden, 1 normal, 2 very visible
  terminal::CursorCaps cursorCaps;  // the terminal's strings for those
  int cursorShape = -1;             // 0 block, 1 underline: last DECSCUSR sent
  int cursorRow = -1, cursorCol = -1;
  bool shapeCodes = false;          // the terminal takes DECSCUSR cursor shapes
  // After a child program the screen stays as the child left it, and what the program
  // writes is added onto it, until the next key: only then curses takes the screen back.
  bool deferred = false;
  Cell plain[kScreenRows][kScreenCols];  // the cells as last written outside curses
};

Screen& Scr() {
  static Screen screen;
  return screen;
}

constexpr const char* kEnlargeText = "Please enlarge the terminal to 80 x 25";

std::string Capability(const char* name) {
  const char* text = tigetstr(const_cast<char*>(name));
  if (!text || text == reinterpret_cast<char*>(-1)) return "";
  return text;
}

short PairFor(int fg, int bg) {
  Screen& s = Scr();
  int key = fg * 16 + bg;
  auto it = s.pairs.find(key);
  if (it != s.pairs.end()) return it->second;
  if (s.nextPair >= COLOR_PAIRS) return 0;
  short pair = s.nextPair++;
  init_pair(pair, static_cast<short>(fg), static_cast<short>(bg));
  s.pairs[key] = pair;
  return pair;
}

void DrawCell(int row, int col, const Cell& cell) {
  Screen& s = Scr();
  AttrLook look = LookOfAttribute(cell.attr, s.colours);
  attr_t attrs = A_NORMAL;
  if (look.bold) attrs |= A_BOLD;
  if (look.blink) attrs |= A_BLINK;
  if (look.reverse) attrs |= A_REVERSE;
  if (look.underline) attrs |= A_UNDERLINE;
  short pair = s.colours > 0 ? PairFor(look.fg, look.bg) : 0;
  wchar_t text[2] = {0, 0};
  text[0] = s.utf8 ? static_cast<wchar_t>(Cp437ToUnicode(cell.ch))
                   : static_cast<wchar_t>(Cp437ToAscii(cell.ch));
  cchar_t cc;
  setcchar(&cc, text, attrs, pair, nullptr);
  mvadd_wch(row, col, &cc);
}

int PutTerminalChar(int c) { return putc(c, Scr().out); }

// Sent on its own, after curses has written its update. curs_set is not used: on tmux and
// GNU screen its "very visible" leaves a hidden cursor hidden.
void SendCursorVisibility(int visibility) {
  Screen& s = Scr();
  const std::string codes = terminal::CursorVisibilityCodes(s.cursorCaps, visibility);
  s.cursorShown = visibility;
  if (codes.empty()) return;
  tputs(codes.c_str(), 1, PutTerminalChar);
  fflush(s.out);
}

void ShowEnlargeRequest() {
  erase();
  int cols = getmaxx(stdscr);
  std::string line = kEnlargeText;
  if (static_cast<int>(line.size()) > cols) line.resize(cols > 0 ? static_cast<size_t>(cols) : 0);
  attrset(A_NORMAL);
  mvaddstr(0, 0, line.c_str());
  refresh();
  SendCursorVisibility(0);
}

void SendCursorShape(int shape) {
  Screen& s = Scr();
  if (!s.shapeCodes || shape == s.cursorShape) return;
  s.cursorShape = shape;
  const char* code = shape == 0 ? "\033[2 q" : "\033[4 q";
  fflush(s.out);
  if (write(fileno(s.out), code, std::strlen(code)) < 0) {
  }
}

// A terminal that cannot place the cursor (TERM=dumb and the like) cannot show the screen;
// it is found out from the entry alone, before curses writes anything to it.
bool CanAddressCursor(const char* termName, FILE* out) {
  int status = 0;
  if (setupterm(termName, fileno(out), &status) != OK) return false;
  const bool addressable = !Capability("cup").empty();
  del_curterm(cur_term);
  return addressable;
}

bool CellsEqual(const Cell& a, const Cell& b) { return a.ch == b.ch && a.attr == b.attr; }

void MoveTerminalCursor(int row, int col) {
  const char* cup = tigetstr(const_cast<char*>("cup"));
  if (!cup || cup == reinterpret_cast<char*>(-1)) return;
  tputs(tiparm(cup, row, col), 1, PutTerminalChar);
}

void WritePlainGlyph(uint8_t ch) {
  Screen& s = Scr();
  std::string text = s.utf8 ? EncodeUtf8(Cp437ToUnicode(ch)) : std::string(1, Cp437ToAscii(ch));
  fputs(text.c_str(), s.out);
}

// The cells as plain text on the terminal's normal screen, for the child program to write
// under; the cursor goes to the line after the last row that is not blank.
void WritePlainPicture() {
  Screen& s = Scr();
  const VideoMemory& v = Video();
  const char* clear = tigetstr(const_cast<char*>("clear"));
  if (clear && clear != reinterpret_cast<char*>(-1)) tputs(clear, 1, PutTerminalChar);
  int lastRow = -1;
  for (int r = 0; r < kScreenRows; ++r) {
    int end = kScreenCols;
    while (end > 0 && (v.cells[r][end - 1].ch == ' ' || v.cells[r][end - 1].ch == 0)) --end;
    if (end == 0) continue;
    MoveTerminalCursor(r, 0);
    for (int c = 0; c < end; ++c) WritePlainGlyph(v.cells[r][c].ch);
    lastRow = r;
  }
  MoveTerminalCursor(lastRow + 1 < kScreenRows ? lastRow + 1 : kScreenRows - 1, 0);
  fflush(s.out);
  std::memcpy(s.plain, v.cells, sizeof s.plain);
}

// Cells changed since the child program ended, written over what it left on the screen; a
// whole new screen is drawn by curses again instead.
void WritePlainChanges() {
  Screen& s = Scr();
  const VideoMemory& v = Video();
  int changed = 0;
  for (int r = 0; r < kScreenRows; ++r)
    for (int c = 0; c < kScreenCols; ++c) changed += !CellsEqual(v.cells[r][c], s.plain[r][c]);
  if (changed > kScreenRows * kScreenCols / 2) {
    terminal::ScreenTakeBack();
    return;
  }
  bool any = false;
  for (int r = 0; r < kScreenRows; ++r) {
    int c = 0;
    while (c < kScreenCols) {
      if (CellsEqual(v.cells[r][c], s.plain[r][c])) {
        ++c;
        continue;
      }
      MoveTerminalCursor(r, c);
      while (c < kScreenCols && !CellsEqual(v.cells[r][c], s.plain[r][c])) {
        WritePlainGlyph(v.cells[r][c].ch);
        s.plain[r][c] = v.cells[r][c];
        ++c;
      }
      any = true;
    }
  }
  if (any && v.cursorVisible) MoveTerminalCursor(v.cursorRow - 1, v.cursorCol - 1);
  if (any) fflush(s.out);
}

}  // namespace

namespace terminal {

bool ScreenOpen(FILE* out, FILE* in, const char* termName) {
  Screen& s = Scr();
  std::setlocale(LC_ALL, "");
  // Numbers are read and written with a decimal point whatever the user's locale; a library
  // that switches LC_NUMERIC to "C" and back then finds nothing to free and restore.
  std::setlocale(LC_NUMERIC, "C");
  const char* codeset = nl_langinfo(CODESET);
  s.utf8 = codeset && std::strcmp(codeset, "UTF-8") == 0;
  s.out = out;
  if (!CanAddressCursor(termName, out)) return false;
  s.screen = newterm(termName, out, in);
  if (!s.screen) return false;
  set_term(s.screen);
  s.cursorCaps = {Capability("civis"), Capability("cnorm"), Capability("cvvis")};
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);
  // Input is read by the backend itself; curses must not cut a screen update short because
  // keys are waiting, or an update could stay half done.
  typeahead(-1);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  if (has_colors() && start_color() == OK) {
    s.colours = COLORS >= 16 ? 16 : 8;
  } else {
    s.colours = 0;
  }
  const char* term = termName ? termName : getenv("TERM");
  std::string t = term ? term : "";
  s.shapeCodes = t.rfind("xterm", 0) == 0 || t.rfind("tmux", 0) == 0 ||
                 t.rfind("screen", 0) == 0 || t.rfind("vte", 0) == 0;
  s.open = true;
  s.repaint = true;
  s.cursorShown = -1;
  s.cursorShape = -1;
  return true;
}

void ScreenClose() {
  Screen& s = Scr();
  if (!s.open) return;
  if (s.shapeCodes && s.cursorShape >= 0) {
    fflush(s.out);
    if (write(fileno(s.out), "\033[0 q", 5) < 0) {
    }
  }
  SendCursorVisibility(1);
  endwin();
  s.open = false;
}

bool ScreenIsOpen() { return Scr().open; }

void ScreenRepaintNext() { Scr().repaint = true; }

void ScreenResized() {
  if (Scr().deferred) ScreenTakeBack();
  struct winsize ws;
  if (ioctl(fileno(Scr().out), TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
    resizeterm(ws.ws_row, ws.ws_col);
  Scr().repaint = true;
}

void ScreenRender(bool full) {
  Screen& s = Scr();
  if (!s.open || s.suspended) return;
  if (s.deferred) {
    if (!full) {
      WritePlainChanges();
      return;
    }
    ScreenTakeBack();
    return;
  }
  int rows, cols;
  getmaxyx(stdscr, rows, cols);
  bool small = rows < kScreenRows || cols < kScreenCols;
  if (small) {
    if (!s.tooSmall || s.repaint) ShowEnlargeRequest();
    s.tooSmall = true;
    s.repaint = false;
    return;
  }
  if (s.tooSmall) {
    s.tooSmall = false;
    s.repaint = true;
  }
  full = full || s.repaint;
  const VideoMemory& v = Video();
  // The common case of an idle program: nothing changed since the last render.
  if (!full && std::memcmp(v.cells, s.shadow, sizeof s.shadow) == 0 &&
      (!v.cursorVisible ? s.cursorShown == 0
                        : v.cursorRow == s.cursorRow && v.cursorCol == s.cursorCol &&
                              s.cursorShown == (v.cursorStart == 0 ? 2 : 1)))
    return;
  if (full) {
    erase();
    clearok(curscr, TRUE);
  }
  bool changed = full;
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenCols; ++c) {
      const Cell& cell = v.cells[r][c];
      if (!full && CellsEqual(cell, s.shadow[r][c])) continue;
      DrawCell(r, c, cell);
      s.shadow[r][c] = cell;
      changed = true;
    }
  }
  bool visible = v.cursorVisible && v.cursorRow >= 1 && v.cursorRow <= kScreenRows &&
                 v.cursorCol >= 1 && v.cursorCol <= kScreenCols;
  int shown = visible ? (v.cursorStart == 0 ? 2 : 1) : 0;
  if (visible && (v.cursorRow != s.cursorRow || v.cursorCol != s.cursorCol)) changed = true;
  if (shown != s.cursorShown) changed = true;
  s.repaint = false;
  if (!changed) return;
  if (visible) {
    move(v.cursorRow - 1, v.cursorCol - 1);
    s.cursorRow = v.cursorRow;
    s.cursorCol = v.cursorCol;
  }
  refresh();
  if (shown != s.cursorShown) SendCursorVisibility(shown);
  if (visible) SendCursorShape(v.cursorStart == 0 ? 0 : 1);
}

void ScreenSuspend() {
  Screen& s = Scr();
  if (!s.open || s.suspended) return;
  if (s.shapeCodes && s.cursorShape >= 0) {
    fflush(s.out);
    if (write(fileno(s.out), "\033[0 q", 5) < 0) {
    }
    s.cursorShape = -1;
  }
  SendCursorVisibility(1);
  endwin();
  s.suspended = true;
  WritePlainPicture();
}

void ScreenResume() {
  Screen& s = Scr();
  if (!s.open || !s.suspended) return;
  s.suspended = false;
  // Keys are read in program mode, but the screen is left as the child left it.
  reset_prog_mode();
  s.deferred = true;
}

void ScreenTakeBack() {
  Screen& s = Scr();
  if (!s.open || !s.deferred) return;
  s.deferred = false;
  s.cursorShown = -1;
  s.cursorShape = -1;
  ScreenResized();
  ScreenRender(true);
}

}  // namespace terminal

bool VideoHasColour() { return Scr().colours > 0; }

bool VideoShown() {
  if (!Scr().open) return false;
  int rows, cols;
  getmaxyx(stdscr, rows, cols);
  return rows >= kScreenRows && cols >= kScreenCols;
}

void VideoRender() { terminal::ScreenRender(false); }

}  // namespace platform
