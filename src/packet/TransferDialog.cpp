// SPDX-License-Identifier: MIT
// The transfer dialog: the file name prompt, the not-found and replace checks, and the
// opening of the transfer file.
#include "packet/TransferDialog.h"

#include <string>
#include "state/ProgramState.h"
#include "logstore/LogbookName.h"
#include "packet/PacketState.h"
#include "platform/Files.h"
#include "platform/Video.h"
#include "screen/Attributes.h"
#include "screen/Choosers.h"
#include "screen/FieldEditor.h"
#include "screen/Video.h"

namespace {

constexpr int kRow = 25;
constexpr int kPromptCol = 3;
constexpr int kNameCol = 29;
constexpr int kEndCol = 69;
constexpr int kExists = 0;
constexpr int kNotFound = 1;

void ShowTextCursor() { platform::Video().cursorVisible = true; }

// The prompt and the edit of the name; false when the operator gave up.
bool AskName(bool sending, std::string& name) {
  const ScreenAttributes& a = Attrs();
  PrintAt(std::string(80, ' '), kRow, 1, a.highlight);
  PrintAt(std::string("Enter Filename to ") + (sending ? "SEND" : "RECV") + kArrow, kRow,
          kPromptCol, a.highlight);
  FieldEditorState& editor = Editor();
  const FieldEditorState kept = editor;
  editor.FieldNo = 1;
  editor.upperCase = true;
  editor.highlight = true;
  editor.freeLength = true;
  int col = kNameCol;
  EditField(kRow, col, name);
  const int result = editor.FieldNo;
  editor.highlight = kept.highlight;
  editor.freeLength = kept.freeLength;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return result <= 2 && !name.empty();
}

}  // namespace

void TransferDialog(bool sending) {
  PacketState& packet = Packet();
  Program().screen = CurrentScreen::TncTransfer;
  Program().abortFlag = false;
  const ScreenAttributes& a = Attrs();
  for (;;) {
    std::string name = packet.transferName;
    bool named = AskName(sending, name);
    if (!name.empty()) packet.transferName = name;
    if (!named) {
      Program().abortFlag = true;
      ShowTextCursor();
      return;
    }
    LogbookPath path;
    path.file = name;
    int found = CheckLogbookPath(path);
    if (sending && found == kNotFound) {
      PrintAt("File Not Found!", kRow, kPromptCol, a.highlight);
      Pause(0.5);
      continue;
    }
    if (!sending && found == kExists) {
      bool replace = false;
      AskYesNo("REPLACE file " + name, kRow, kPromptCol, replace);
      if (!replace) {
        Pause(0.5);
        continue;
      }
    }
    PrintAt("FILE TRANSFER IN PROGRESS", kRow, kPromptCol, a.blinkHighlight);
    PrintAt("<Esc> = End", kRow, kEndCol, a.highlight);
    // A capture starts an empty file: a replaced file is cut to nothing, as deleting it and
    // creating it again would leave it.
    if (sending) {
      platform::FileOpen(kTransferChannel, name, platform::FileMode::Random, 1);
    } else {
      platform::FileOpen(kTransferChannel, name, platform::FileMode::Output);
    }
    return;
  }
}
