// SPDX-License-Identifier: MIT
// The pattern entry of the search: one box per item; upper case for the fields stored in
// upper case, and for every field when capital and small letters are not told apart.
#include "state/ProgramState.h"
#include "openlogbook/LogbookFrame.h"
#include "review/Search.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/FieldEditor.h"
#include "screen/Video.h"

namespace {

constexpr int kPatternWidth = 36;   // the longest field, INFORMATION
constexpr int kFirstBoxRow = 13;
constexpr int kSecondBoxRow = 17;

bool UpperCaseField(int kind) { return kind == 1 || kind == 5 || kind == 7 || kind == 9; }

}  // namespace

bool AskSearchPatterns(std::vector<SearchPattern>& patterns) {
  LogbookFrame(true);
  for (size_t i = 0; i < patterns.size(); ++i) {
    SearchPattern& p = patterns[i];
    int row = i == 0 ? kFirstBoxRow : kSecondBoxRow;
    DrawBox(25, 64, row, row + 2, 1, Attrs().normal, Attrs().normal, 0);
    PrintAt(" " + p.item.name + " pattern to search for:", row, 26, Attrs().normal);
    std::string text(kPatternWidth, ' ');
    int col = 27;
    FieldEditorState& ed = Editor();
    ed.FieldNo = 1;
    ed.highlight = true;
    ed.upperCase = UpperCaseField(p.item.kind) || SearchOpts().ignoreCase;
    PrintAt(text, row + 1, col, Attrs().highlight);
    EditField(row + 1, col, text);
    ed.highlight = false;
    if (ed.FieldNo > kNavEsc) {
      Program().abortFlag = true;
      return false;
    }
    p.text = RightTrim(text);
  }
  return true;
}
