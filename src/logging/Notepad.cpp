// SPDX-License-Identifier: MIT
// The notepad window and the notepad records: six lines of 80 characters per QSO note.
#include "logging/Notepad.h"

#include <cstdint>
#include <limits>

#include "logstore/LogStore.h"
#include "packet/PacketState.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/FieldEditor.h"
#include "screen/Video.h"

namespace {

constexpr int kLineLength = 80;
constexpr int kLines = 6;
const std::string kNotepadTitle = "\xB5 NOTEPAD Entry... Hit <F1> to update \xC6";
const std::string kNotepadFull = "\xB5 NOTEPAD FULL - note NOT saved \xC6";

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The notepad file on its channel, opened with the logbook files when it is not open yet.
bool NotepadChannelReady() {
  if (platform::FileIsOpen(kNotepadChannel)) return true;
  if (platform::PathKindOf(LogFileName(".NOT")) != platform::PathKind::File) return false;
  platform::FileOpen(kNotepadChannel, LogFileName(".NOT"), platform::FileMode::Random,
                     kNoteLength);
  return true;
}

void ShowNote(int row, int attr) {
  const std::string& text = NotepadText();
  for (int line = 0; line < kLines; ++line) {
    PrintAt(text.substr(line * kLineLength, kLineLength), row + line, 1, attr);
  }
}

// Edits the six lines until F1 (keep) or Esc (drop).
void EditNoteLines(int row) {
  std::string& text = NotepadText();
  FieldEditorState& ed = Editor();
  ed.FieldNo = 1;
  ed.highlight = false;
  ed.freeLength = true;
  for (;;) {
    int line = ed.FieldNo;
    std::string value = text.substr((line - 1) * kLineLength, kLineLength);
    int col = 1;
    EditField(row + line - 1, col, value);
    text.replace((line - 1) * kLineLength, kLineLength, FitField(value, kLineLength));
    int code = ed.FieldNo;
    if (code > kNavEsc) {
      text.assign(kNoteLength, ' ');
      return;
    }
    if (code > kNavF1 && code <= kNavF1 + 100) return;
    if (code > kLines) {
      ed.FieldNo = 1;
    } else if (code <= 0) {
      ed.FieldNo = kLines;
    }
  }
}

// Stores a non-blank note; a new note takes the record after the highest one in use, so it
// can never land on a record another QSO refers to. A number above the highest in use is
// held by no record of the log (a damaged one): it gets a new note too, rather than a write
// far past the end of the file.
void StoreNote(int32_t& number, int row) {
  std::string& text = NotepadText();
  if (IsBlank(text)) return;
  int32_t& highest = Log().highestNotepad;
  if (number <= 0 || number > highest) {
    if (highest >= std::numeric_limits<int32_t>::max()) {
      platform::Tone(750, 1);
      PrintAt(kNotepadFull, row - 1, 12, Attrs().highlight);
      Pause(1);
      return;
    }
    number = ++highest;
  }
  PutNote(number, text);
}

}  // namespace

void PutNote(int32_t number, const std::string& text) {
  if (!platform::FileIsOpen(kNotepadChannel)) {
    platform::FileOpen(kNotepadChannel, LogFileName(".NOT"), platform::FileMode::Random,
                       kNoteLength);
  }
  platform::FilePutRecord(kNotepadChannel, number, text);
  platform::FileSync(kNotepadChannel);
}

std::string& NotepadText() {
  static std::string text(kNoteLength, ' ');
  return text;
}

void ReadNote(int32_t number) {
  std::string& text = NotepadText();
  text.assign(kNoteLength, ' ');
  if (number <= 0 || !NotepadChannelReady()) return;
  int64_t start = static_cast<int64_t>(number - 1) * kNoteLength;
  int64_t length = platform::FileLength(kNotepadChannel);
  if (start >= length) return;
  std::string record;
  platform::FileGetRecord(kNotepadChannel, number, record);
  // A short last record (a file of odd length) keeps what exists; the rest is blank.
  int64_t present = std::min<int64_t>(kNoteLength, length - start);
  record.resize(static_cast<size_t>(present));
  text = FitField(record, kNoteLength);
}

void NotepadWindow(bool edit, int32_t& notepadNumber, int row) {
  std::string& text = NotepadText();
  text.assign(kNoteLength, ' ');
  int attr = Editor().highlight ? Attrs().normal : Attrs().highlight;
  DrawBox(1, 80, row, row + kLines - 1, 0, attr, attr, 0);
  if (notepadNumber > 0) ReadNote(notepadNumber);
  ShowNote(row, attr);
  if (!edit) return;

  PrintAt(std::string(78, '\xCD'), row - 1, 2, attr);
  PrintAt(kNotepadTitle, row - 1, 12, attr);
  LocateCursor(row, 1, true);
  Pause(0.25);

  const int savedField = Editor().FieldNo;
  EditorModesKept kept;
  {
    // The TNC monitor writes into the same rows of the logging screen: it waits meanwhile.
    MonitorHold hold;
    EditNoteLines(row);
  }
  StoreNote(notepadNumber, row);
  Editor().FieldNo = savedField;
}
