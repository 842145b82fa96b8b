// SPDX-License-Identifier: MIT
// The field menu of the search and the sort: a bar over the eleven searchable fields; the
// search may take a second item after the first.
#include "review/FieldMenu.h"

#include "state/ProgramState.h"
#include "logging/DateFormat.h"
#include "logstore/LogStore.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/FieldEditor.h"
#include "screen/Video.h"
#include "setup/ContestSettings.h"

namespace {

constexpr int kBoxLeft = 24;
constexpr int kBoxRight = 58;
constexpr int kBoxTop = 7;
constexpr int kBoxBottom = 22;
constexpr int kTitleCol = 26;
constexpr int kNameCol = 35;
constexpr int kFirstRow = 9;          // kind = row - 8
constexpr int kLastRow = kFirstRow + kSearchFieldCount - 1;
constexpr int kBarCol = 32;
constexpr int kBarWidth = 21;
constexpr int kGridCol = kBarCol + 1;  // the grid position one right of the bar's start
constexpr int kPromptRow = 25;
constexpr int kPromptCol = 16;
constexpr int kArrowCol = 29;

// ChooseGrid's results.
constexpr int kChoiceEsc = 1;
constexpr int kChoiceEnter = 2;

const char* const kNotApplicable = "[N/A]";

void DrawMenu(bool sortMode) {
  const ScreenAttributes& a = Attrs();
  DrawBox(kBoxLeft, kBoxRight, kBoxTop, kBoxBottom, 3, a.highlight, a.highlight, 0);
  PrintAt(std::string(" Logbook ") + (sortMode ? "SORT by:" : "SEARCH by:"), kBoxTop, kTitleCol,
          a.highlight);
  for (int kind = 1; kind <= kSearchFieldCount; ++kind)
    PrintAt(SearchFieldName(kind, sortMode), kFirstRow + kind - 1, kNameCol, a.highlight);
}

// Moves the bar from `row` until Enter (true) or Esc (false); `row` is the row chosen.
bool ChooseRow(int& row) {
  int col = kGridCol;
  int shown = row;
  for (;;) {
    PaintCells(0, shown, kBarCol, Attrs().highlight, kBarWidth);
    PaintCells(0, row, kBarCol, Attrs().normal, kBarWidth);
    shown = row;
    int result = 0;
    Editor().FieldNo = 1;
    ChooseGrid(kGridCol, kBarWidth, kGridCol, kFirstRow, 1, kLastRow, col, row, result);
    if (result == kChoiceEsc) return false;
    if (result == kChoiceEnter) return true;
  }
}

SearchItem ItemOf(int row, bool sortMode) {
  const int kind = row - kFirstRow + 1;
  return {kind, SearchFieldName(kind, sortMode)};
}

}  // namespace

std::string SearchFieldName(int kind, bool sortMode) {
  const bool contest = Program().contestMode;
  switch (kind) {
    case 1: return "CALLSIGN";
    case 2: return "NAME";
    case 3: return sortMode ? "DATE & TIME" : "DATE";
    case 4: return "FREQUENCY";
    case 5: return "MODE";
    case 6: {
      if (!contest) return "CITY";
      std::string title = RightTrim(Contest().multiplierTitle);
      return title.empty() ? kNotApplicable : title;
    }
    case 7: return contest ? kNotApplicable : "STATE";
    case 8: return "COUNTRY";
    case 9: return "QSL STATUS";
    case 10: return RightTrim(Log().customTitle);
    case 11: return "INFORMATION";
    default: return "";
  }
}

std::string SearchFieldValue(int kind, const LogRecord& rec) {
  switch (kind) {
    case 1: return RightTrim(rec.callsign);
    case 2: return RightTrim(rec.name);
    case 3: return RightTrim(FormatLogDate(rec.startTime));
    case 4: return RightTrim(rec.frequency);
    case 5: return RightTrim(rec.mode);
    case 6: return RightTrim(rec.city);
    case 7: return RightTrim(rec.state);
    case 8: return RightTrim(rec.country);
    case 9: return RightTrim(rec.qslStatus);
    case 10: return RightTrim(rec.custom);
    case 11: return RightTrim(rec.info);
    default: return "";
  }
}

std::vector<SearchItem> FieldMenu(bool sortMode) {
  DrawMenu(sortMode);
  int row = kFirstRow;
  if (!ChooseRow(row)) return {};
  std::vector<SearchItem> items{ItemOf(row, sortMode)};
  if (sortMode) return items;

  PrintAt(" Hit " + kEnterSymbol + " to begin, or " + kUpDownSymbol + " for a SECOND search item ",
          kPromptRow, kPromptCol, Attrs().normal);
  PrintAt(kArrow, row, kArrowCol, Attrs().blinkNormal);
  if (!ChooseRow(row)) return {};
  if (row - kFirstRow + 1 != items[0].kind) items.push_back(ItemOf(row, sortMode));
  return items;
}
