// SPDX-License-Identifier: MIT
// The field editor, its navigation codes, clickable key labels and field zone tables.
#pragma once
#include <string>
#include <vector>

struct FieldEditorState {
  int FieldNo = 0;          // current field number; EditField adds its exit code
  bool upperCase = false;   // cleared by EditField on return
  bool highlight = false;   // show the field in the highlight attribute after a keystroke
  bool freeLength = false;  // field may grow to 79 characters
  bool dateMode = false;    // cleared by EditField on return
  bool timeMode = false;    // cleared by EditField on return
  bool insertMode = false;
  int parkCol = 0;          // mouse pointer parking place (0 = not yet set)
  int parkRow = 0;
};

FieldEditorState& Editor();

// Puts the field editor's highlight and free-length modes back as they were when it was made:
// a screen that edits with modes of its own leaves the caller's, also when an error ends it.
class EditorModesKept {
 public:
  EditorModesKept() : highlight_(Editor().highlight), freeLength_(Editor().freeLength) {}
  ~EditorModesKept() {
    Editor().highlight = highlight_;
    Editor().freeLength = freeLength_;
  }
  EditorModesKept(const EditorModesKept&) = delete;
  EditorModesKept& operator=(const EditorModesKept&) = delete;

 private:
  bool highlight_;
  bool freeLength_;
};

// Navigation codes added to FieldNo.
constexpr int kNavEsc = 9000;
constexpr int kNavClick = 2000;
constexpr int kNavF1 = 1900;   // F(n) = 2000 - n * 100 for n = 1..10
constexpr int kNavF11 = 900;
constexpr int kNavF12 = 800;
constexpr int kNavPgDn = 600;
constexpr int kNavPgUp = 500;
constexpr int kNavAlt = 400;
constexpr int kNavCtrl = 300;

struct FieldZone {
  int lastRow;
  int firstRow;
  int firstCol;
  int lastCol;
};
// One entry per field number from 1; an entry whose lastRow is 0 ends the table.
using FieldZones = std::vector<FieldZone>;

void EditField(int row, int& col, std::string& text);
void KeyLabelClick();
void FieldAtPointer(const FieldZones& zones);
