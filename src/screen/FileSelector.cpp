// SPDX-License-Identifier: MIT
// The file selector: a full-height panel listing the matching files of the current
// directory in columns, with a change of directory and the typed name as alternatives.
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "state/ProgramState.h"
#include "platform/Files.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/FieldEditor.h"
#include "screen/FileSelector.h"
#include "screen/Mouse.h"
#include "screen/Video.h"

namespace {

constexpr int kFirstGridCol = 5;
constexpr int kGridStep = 19;
constexpr int kFirstRow = 3;
constexpr int kLastRow = 23;
constexpr int kBarCells = 15;
constexpr int kNameCells = 12;   // an 8.3 name
constexpr int kCancelled = 101;

constexpr int kResultMoved = 0;
constexpr int kResultEsc = 1;
constexpr int kResultEnter = 2;
constexpr int kResultF1 = 59;

struct Panel {
  int rightEdge;
  int lastGridCol;
  int columns;
};

// The name last written in each grid cell; a name longer than the cell shows only its
// start on the screen and is taken whole when chosen.
using CellNames = std::map<std::pair<int, int>, std::string>;

struct Listing {
  int count = 0;   // names on the first page
  CellNames names;
};

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

void DrawPanel(const Panel& p, const std::string& kind) {
  const ScreenAttributes& a = Attrs();
  HideCursor();
  DrawBox(1, p.rightEdge, 1, 25, 1, a.normal, a.highlight, 0);
  PrintAt(" Select a " + kind + " file: ", 1, 4, 0);
  PrintAt(" " + kUpDownSymbol + " ", 1, p.lastGridCol, 0);
  PrintAt(" " + platform::CurrentDirectory() + " ", 25, 4, 0);
  PrintAt(" <F1> = New Disk / Directory ", 25, 27, 0);
}

// Writes the names across the grid, page after page as long as the user asks for more.
Listing ListNames(const Panel& p, const std::string& pattern) {
  Listing listing;
  int col = kFirstGridCol, row = kFirstRow;
  bool firstPage = true;
  for (const std::string& name : platform::FindFiles(pattern)) {
    if (row > kLastRow) {
      bool more = false;
      AskYesNo("More", 25, p.lastGridCol - 3, more);
      PrintAt(std::string(12, '\xC4'), 25, p.lastGridCol - 3, 0);
      if (!more) break;
      col = kFirstGridCol;
      row = kFirstRow;
      firstPage = false;
    }
    PrintAt(name.substr(0, kNameCells), row, col + 1, 0);
    listing.names[{row, col}] = name;
    if (firstPage) ++listing.count;
    col += kGridStep;
    if (col > p.lastGridCol) {
      col = kFirstGridCol;
      ++row;
    }
  }
  return listing;
}

// The name under the bar: the 12 characters from the grid column, blanks removed around.
std::string NameUnderBar(const Listing& listing, int row, int col) {
  ScreenParams read = Params();
  read.top = static_cast<int16_t>(row);
  read.left = static_cast<int16_t>(col);
  read.readMode = 1;
  read.transferCount = kNameCells;
  std::string shown = Trim(ReadScreen(read));
  auto it = listing.names.find({row, col});
  if (!shown.empty() && it != listing.names.end() && it->second.rfind(shown, 0) == 0)
    return it->second;
  return shown;
}

// Edits a text on the bottom line with the free-length flag, as a field of its own.
void EditBottomLine(int col, std::string& text) {
  FieldEditorState& ed = Editor();
  const bool freeLength = ed.freeLength;
  ed.freeLength = true;
  EditField(25, col, text);
  ed.freeLength = freeLength;
}

void ChangeDirectoryFromBottomLine() {
  PrintAt(" Enter ", 25, 28, 0);
  std::string directory = platform::CurrentDirectory();
  EditBottomLine(56, directory);
  if (!directory.empty() && platform::PathKindOf(directory) == platform::PathKind::Directory)
    platform::ChangeDirectory(directory);
}

// Drops an extension (a "." from the second character on) and makes the name upper case.
std::string BareName(std::string name) {
  size_t dot = name.find('.', 1);
  if (dot != std::string::npos) name.erase(dot);
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

}  // namespace

void SelectFile(const std::string& pattern, bool wide, std::string& name, const std::string& kind) {
  const Panel panel = wide ? Panel{80, 62, 4} : Panel{58, 43, 3};
  FieldEditorState& ed = Editor();
  for (;;) {
    DrawPanel(panel, kind);
    const Listing listing = ListNames(panel, pattern);
    const int lastGridRow = kFirstRow + listing.count / panel.columns;
    int col = kFirstGridCol, row = kFirstRow;
    int prevCol = col, prevRow = row;
    std::string chosen;
    bool relist = false, manual = false;
    while (!relist && !manual && chosen.empty()) {
      if ((row - kFirstRow) * panel.columns > listing.count) {
        col = kFirstGridCol;
        row = kFirstRow;
      }
      MouseHide();
      PaintCells(0, prevRow, prevCol - 1, Attrs().highlight, kBarCells);
      PaintCells(0, row, col - 1, Attrs().normal, kBarCells);
      prevCol = col;
      prevRow = row;
      ed.FieldNo = 1;
      int result = 0;
      ChooseGrid(kFirstGridCol, kGridStep, panel.lastGridCol, kFirstRow, 1, lastGridRow, col, row,
                 result);
      switch (result) {
        case kResultMoved:
          break;
        case kResultF1:
          ChangeDirectoryFromBottomLine();
          relist = true;
          break;
        case kResultEnter:
          chosen = NameUnderBar(listing, row, col);
          manual = chosen.empty();
          break;
        case kResultEsc:
          ed.FieldNo = kCancelled;
          MouseHide();
          return;
        default:
          manual = true;
          break;
      }
    }
    if (relist) continue;
    if (manual) {
      PrintAt(" Enter " + kind + " name: " + name + "    ", 25, 27, 0);
      std::string typed = name;
      ed.FieldNo = 1;
      EditBottomLine(41 + static_cast<int>(kind.size()), typed);
      if (ed.FieldNo >= 100) return;
      chosen = typed;
    }
    name = BareName(chosen);
    MouseHide();
    return;
  }
}
