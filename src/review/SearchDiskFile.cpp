// SPDX-License-Identifier: MIT
// The search's disk file: the name prompt, the refusal of the loaded logbook's own name, the
// overwrite / append choice for an existing file, and each match written with its notepad.
#include "review/SearchDiskFile.h"
#include "logstore/LogRecord.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "logstore/LogStore.h"
#include "logstore/LogbookName.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "logging/Notepad.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/FieldEditor.h"
#include "screen/ScreenParams.h"
#include "screen/Video.h"

namespace {

constexpr int kNameWidth = 36;
constexpr int kExistsFound = 0;
constexpr int kExistsNotYet = 1;

// The name typed, upper case, without anything from its first "."; "" on Esc.
std::string AskFileName() {
  DrawBox(18, 67, 22, 24, 3, Attrs().normal, Attrs().normal, 0);
  PrintAt("Enter FILENAME to be stored", 22, 29, Attrs().normal);
  std::string name(kNameWidth, ' ');
  int col = 29;
  Editor().FieldNo = 1;
  Editor().upperCase = true;
  EditField(23, col, name);
  if (Editor().FieldNo > kNavEsc) return "";
  name = RightTrim(name);
  size_t dot = name.find('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

// The loaded logbook by its name, or by the file the name comes to.
bool IsLoadedLogbook(const std::string& name) {
  if (UpperCase(name) == UpperCase(Log().lastLoadedName)) return true;
  return platform::ResolvePath(name + ".LOG") == platform::ResolvePath(LogFileName(".LOG"));
}

// A logbook another copy of the program has loaded is not written into: that copy keeps its
// own count and would save its next QSO over a match. Says so and waits for a key.
bool HeldByAnotherProgram(const std::string& name) {
  const int holder = platform::WriterLockHolder(name + ".LOG");
  if (holder == 0) return false;
  platform::Tone(750, 1);
  const std::string file = SplitLogbookName(name).file;
  PrintAt(holder > 0 ? " File " + file + " in use by process " + std::to_string(holder) + " "
                     : " File " + file + " in use by another program ",
          22, 23, Attrs().normal);
  HitAnyKey(23, 33);
  return true;
}

// Reads one key with the cursor shown after the question.
int ReadOneKey(int row, int col) {
  ScreenParams wait = Params();
  wait.top = static_cast<int16_t>(row);
  wait.left = static_cast<int16_t>(col);
  return WaitKeyAt(wait);
}

// Takes over the records of an existing file: the match count and the highest notepad.
void TakeOverExisting(SearchFile& file) {
  platform::FileOpen(kSearchFileChannel, file.name + ".LOG", platform::FileMode::Random,
                     kRecordLength);
  int64_t records = platform::FileLength(kSearchFileChannel) / kRecordLength;
  file.records = static_cast<int>(std::min<int64_t>(records, 32767));
  PrintAt("Working", 24, 50, Attrs().blinkNormal);
  int32_t highest = 0;
  std::string bytes;
  for (int32_t n = 1; n <= file.records; ++n) {
    platform::FileGetRecord(kSearchFileChannel, n, bytes);
    highest = std::max(highest, DecodeRecord(bytes).notepad);
  }
  file.nextNotepad = highest;
}

// False when the user leaves the choice.
bool HandleExisting(SearchFile& file) {
  platform::Tone(160, 1);
  PrintAt(" File already exists... Pick an option:", 22, 23, Attrs().normal);
  PrintAt(" 1 = Overwrite   2 = Append   3 = Exit ", 23, 23, Attrs().normal);
  int key = ReadOneKey(23, 62);
  if (key == '1') {
    bool yes = false;
    AskYesNo(" You will DESTROY existing file - OK", 23, 21, yes);
    if (!yes) return false;
    platform::FileOpen(kSearchFileChannel, file.name + ".LOG", platform::FileMode::Output);
    platform::FileClose(kSearchFileChannel);
    file.nextNotepad = 0;
    return true;
  }
  if (key == '2') {
    TakeOverExisting(file);
    return true;
  }
  return false;
}

}  // namespace

bool OpenSearchFile(SearchFile& file) {
  file = SearchFile();
  file.name = AskFileName();
  if (file.name.empty() || IsLoadedLogbook(file.name)) return false;
  int found = CheckLogbookPath(SplitLogbookName(file.name));
  if (found != kExistsFound && found != kExistsNotYet) return false;
  if (found == kExistsFound && HeldByAnotherProgram(file.name)) return false;
  if (found == kExistsFound && !HandleExisting(file)) return false;
  platform::FileOpen(kSearchFileChannel, file.name + ".LOG", platform::FileMode::Random,
                     kRecordLength);
  platform::FileOpen(kSearchNoteChannel, file.name + ".NOT", platform::FileMode::Random,
                     kNoteLength);
  return true;
}

void WriteSearchMatch(SearchFile& file, int record) {
  LogRecord& rec = Log().buffers[kWorkBuffer];
  if (rec.notepad > 0 && file.nextNotepad == std::numeric_limits<int32_t>::max()) {
    rec.notepad = 0;   // a damaged record of the file took the last number: no note copied
  } else if (rec.notepad > 0) {
    file.nextNotepad += 1;
    ReadNote(rec.notepad);
    platform::FilePutRecord(kSearchNoteChannel, file.nextNotepad, NotepadText());
    rec.notepad = file.nextNotepad;
  }
  platform::FilePutRecord(kSearchFileChannel, record, EncodeRecord(rec));
}

void CloseSearchFile() {
  platform::FileClose(kSearchFileChannel);
  platform::FileClose(kSearchNoteChannel);
}
