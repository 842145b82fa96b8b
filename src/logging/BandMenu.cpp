// SPDX-License-Identifier: MIT
// The band menu: eleven bands and "(Other)", the remembered row, the frequency it stores.
#include "logging/BandMenu.h"

#include "logstore/Bands.h"
#include "logging/LoggingState.h"
#include "logstore/LogStore.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/FieldEditor.h"
#include "screen/Video.h"

namespace {

constexpr int kFirstRow = 6;
// The eleven bands fill rows 6 to 16, so this row follows directly below them; a band added to the
// table would have to move it.
constexpr int kOtherRow = 17;
constexpr int kLabelCol = 36;
constexpr int kBarCol = 32;
constexpr int kBarWidth = 24;
constexpr int kEnter = 2;

struct BandChoice {
  const char* label;
  const char* frequency;
};

// The order is the screen order, since a chosen row is turned into an index here by subtracting
// kFirstRow. The frequencies are texts because the record stores its frequency as text.
constexpr BandChoice kBandChoices[] = {
    {"160", "1.8"},  {" 80", "3.5"},  {" 40", "7.0"},  {" 30", "10.1"},
    {" 20", "14.0"}, {" 17", "18.1"}, {" 15", "21.0"}, {" 12", "24.9"},
    {" 10", "28.0"}, {"  6", "50.0"}, {"  2", "144."},
};

void DrawBandMenu() {
  const ScreenAttributes& a = Attrs();
  DrawBox(25, 60, 2, 4, 3, a.highlight, a.highlight, 0);
  PrintAt("Choose the BAND for this QSO:", 3, 29, 0);
  DrawBox(25, 60, 5, 18, 1, a.highlight, a.highlight, 0);
  int row = kFirstRow;
  for (const BandChoice& choice : kBandChoices) {
    PrintAt(std::string(choice.label) + " Meters", row++, kLabelCol, 0);
  }
  PrintAt("  (Other)", kOtherRow, kLabelCol, 0);
}

// Editing starts from the frequency already in the record. The editor's FieldNo is shared state,
// so it is set to 1 only for the call and then put back for whichever field was active before.
void EditOtherFrequency(LogRecord& rec) {
  PrintAt("Frequency: ", kOtherRow, 34, 0);
  std::string text = rec.frequency;
  int col = 45;
  int saved = Editor().FieldNo;
  Editor().FieldNo = 1;
  EditField(kOtherRow, col, text);
  Editor().FieldNo = saved;
  rec.frequency = FitField(RightTrim(text), 9);
}

}  // namespace

void ChooseBand(int buffer) {
  LogRecord& rec = Log().buffers[buffer];
  LoggingState& state = Logging();
  // A remembered row outside the menu, such as one never set, falls back to row 11, which is index
  // 5 in the table: 17 meters.
  if (state.bandMenuRow < kFirstRow || state.bandMenuRow > kOtherRow) state.bandMenuRow = 11;
  DrawBandMenu();
  const ScreenAttributes& a = Attrs();
  int col = kBarCol;
  int row = state.bandMenuRow;
  int shown = row;
  int result = 0;
  for (;;) {
    // The old row is painted before the new one. On the first pass both are the same row, and the
    // bar shows only because its colour is painted last.
    PaintCells(0, shown, kBarCol, a.highlight, kBarWidth);
    PaintCells(0, row, kBarCol, a.normal, kBarWidth);
    shown = row;
    int saved = Editor().FieldNo;
    Editor().FieldNo = 1;
    ChooseGrid(kBarCol, kBarWidth, kBarCol, kFirstRow, 1, kOtherRow, col, row, result);
    Editor().FieldNo = saved;
    // Any other result goes round again, repainting the bar at the row the chooser left.
    if (result == kEnter) break;
  }
  state.bandMenuRow = row;
  if (row == kOtherRow) {
    EditOtherFrequency(rec);
  } else {
    // Row 6 gives index 0 and "1.8", row 16 gives index 10 and "144."; row 17 has no table entry
    // and must take the branch above.
    rec.frequency = FitField(kBandChoices[row - kFirstRow].frequency, 9);
  }
}

// A band of 'Z' means that no band was recognised. False tells the caller that the menu was
// opened, not that the band is still unknown; a frequency typed under "(Other)" is classified once
// more but not asked for again, so band can still be 'Z' on return.
bool BandCheck(int buffer, char& band, std::string& modeClass) {
  LogRecord& rec = Log().buffers[buffer];
  rec.mode = FitField(RightTrim(rec.mode), 4);
  ClassifyBand(rec.frequency, rec.mode, band, modeClass);
  if (band != 'Z') return true;
  ChooseBand(buffer);
  ClassifyBand(rec.frequency, rec.mode, band, modeClass);
  return false;
}
