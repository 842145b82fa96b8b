// SPDX-License-Identifier: MIT
// The shell menu: run one of the two configured programs, a typed command, or a shell.
#include "core/ShellMenu.h"
#include <string>
#include "state/ProgramState.h"
#include "core/RunProgram.h"
#include "logstore/LogRecord.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/FieldEditor.h"
#include "screen/Video.h"
#include "setup/Config.h"

namespace {

constexpr int kFirstRow = 10;
constexpr int kRowStep = 2;
constexpr int kLastRow = 16;
constexpr int kTypedRow = 14;
constexpr int kShellRow = 16;
constexpr int kChoiceCol = 23;
constexpr int kBarCol = 22;
constexpr int kBarWidth = 36;
constexpr int kEnterKey = 13;
constexpr int kEscKey = 27;

const char* const kTitle = " Select SHELL ";
const char* const kTypedChoice = "Run another program or DOS command";
const char* const kShellChoice = "Go to DOS";
const char* const kCommandPrompt = "DOS Command or Program Name:";

void DrawShellMenu() {
  DrawBox(20, 59, 7, 18, 3, Attrs().normal, Attrs().highlight, 0);
  PrintAt(" " + kUpDownSymbol + kTitle, 7, 39, Attrs().normal);
  PrintAt("Run: " + Cfg().shellProgram1, 10, kChoiceCol, 0);
  PrintAt("Run: " + Cfg().shellProgram2, 12, kChoiceCol, 0);
  PrintAt(kTypedChoice, kTypedRow, kChoiceCol, 0);
  PrintAt(kShellChoice, kShellRow, kChoiceCol, 0);
}

// The bar over the highlighted interior is shown in the normal attribute.
void ShowBar(int row, bool on) {
  PaintCells(0, row, kBarCol, on ? Attrs().normal : Attrs().highlight, kBarWidth);
}

// False when the user left the prompt with Esc.
bool AskForCommand(std::string& command) {
  PrintAt(kCommandPrompt, 22, 23, Attrs().normal);
  command.clear();
  int col = 51;
  FieldEditorState& editor = Editor();
  editor.FieldNo = 1;
  editor.freeLength = true;
  EditField(22, col, command);
  editor.freeLength = false;
  return editor.FieldNo <= kNavEsc;
}

}  // namespace

void ShellMenu() {
  DrawShellMenu();
  int row = kFirstRow;
  ShowBar(row, true);
  for (;;) {
    const int oldRow = row;
    int key = 0;
    int wrap = 0;
    WaitNavKey(kFirstRow, kRowStep, kLastRow, row, key, wrap);
    if (key == kEscKey) return;
    if (key == kEnterKey) break;
    if (row != oldRow) {
      ShowBar(oldRow, false);
      ShowBar(row, true);
    }
  }
  std::string command;
  switch (row) {
    case 10: command = Cfg().shellProgram1; break;
    case 12: command = Cfg().shellProgram2; break;
    case kTypedRow:
      if (!AskForCommand(command)) return;
      break;
    default: break;   // "Go to DOS": an interactive shell
  }
  RunProgram(command);
}
