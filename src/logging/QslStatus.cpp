// SPDX-License-Identifier: MIT
// The QSL STATUS display and chooser: the one-character status with its label.
#include "logging/QslStatus.h"

#include "state/ProgramState.h"
#include "logstore/LogRecord.h"
#include "screen/Attributes.h"
#include "screen/FieldEditor.h"
#include "screen/Video.h"

namespace {

constexpr int kShadeOffset = 12;   // ten shaded cells after the label area
constexpr int kShadeWidth = 10;
constexpr int kLabelOffset = 4;

// The label of a status; false (and a blank status) for anything but S, R and X.
bool LabelOf(std::string& status, std::string& label) {
  status = FitField(status, 1);
  switch (status[0]) {
    case 'S': label = "Sent"; return true;
    case 'R': label = "Received"; return true;
    case 'X': label = "Exchanged"; return true;
    default:
      label = "Codes: S/R/X";
      status = " ";
      return false;
  }
}

void DrawStatus(const std::string& status, const std::string& label, int row, int col) {
  char shade = Program().screen == CurrentScreen::Logging ? '\xB0' : ' ';
  PrintAt(std::string(kShadeWidth, shade), row, col + kShadeOffset, Attrs().shading);
  PrintAt(" QSL " + label + " ", row, col + kLabelOffset, Attrs().normal);
  PrintAt(status, row, col, Attrs().normal);
}

}  // namespace

void ShowQslStatus(const std::string& status, int row, int col) {
  std::string value = status;
  std::string label;
  LabelOf(value, label);
  DrawStatus(value, label, row, col);
}

bool ChooseQslStatus(std::string& status, int row, int col) {
  int field = Editor().FieldNo;
  std::string text = FitField(status, 1);
  Editor().upperCase = true;
  int editCol = col;
  EditField(row, editCol, text);
  bool typed = !RightTrim(text).empty();
  std::string label;
  bool valid = LabelOf(text, label);
  status = text;
  DrawStatus(status, label, row, col);
  if (!valid && typed) {
    Editor().FieldNo = field;
    return false;
  }
  return true;
}
