// SPDX-License-Identifier: MIT
// The search's disk file: the name prompt, the refusal of the loaded logbook, of a held or a
// read-only file, the overwrite / append choice for an existing file, and each match written
// with its notepad into temporary copies put in place when the search ends.
#include "review/SearchDiskFile.h"
#include "logstore/LogRecord.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "logstore/LogStore.h"
#include "logstore/LogbookName.h"
#include "platform/Errors.h"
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
const std::string kReadOnlyMessage = "READ-ONLY: saving refused";

// The files being written in place of NAME.LOG and NAME.NOT ("" when none is open).
struct OpenTemporaries {
  std::string name;
  std::string logTemp;
  std::string noteTemp;
};

OpenTemporaries& Temporaries() {
  static OpenTemporaries open;
  return open;
}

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

// The loaded logbook by its name, or by the file itself (a link to it has another name).
bool IsLoadedLogbook(const std::string& name) {
  if (UpperCase(name) == UpperCase(Log().lastLoadedName)) return true;
  return platform::ResolvePath(name + ".LOG") == platform::ResolvePath(LogFileName(".LOG")) ||
         platform::SameFile(name + ".LOG", LogFileName(".LOG"));
}

void Refuse(const std::string& text) {
  platform::Tone(750, 1);
  PrintAt(text, 22, 23, Attrs().normal);
  HitAnyKey(23, 33);
}

// A logbook another copy of the program has loaded is not written into: that copy keeps its
// own count and would save its next QSO over a match. The lock taken here keeps every other
// copy from loading the file until the search has ended. A missing file is made, locked.
bool LockSearchFile(const std::string& name) {
  bool created = false;
  const int holder = platform::CreateOrLockOutput(name + ".LOG", created);
  if (holder == 0) return true;
  const std::string file = SplitLogbookName(name).file;
  Refuse(holder > 0 ? " File " + file + " in use by process " + std::to_string(holder) + " "
                    : " File " + file + " in use by another program ");
  return false;
}

// A file that may only be read is left as it is, whatever the choice would have been.
bool ReadOnlyFile(const std::string& name) {
  bool readOnly = false;
  try {
    platform::FileOpen(kSearchFileChannel, name + ".LOG", platform::FileMode::Random, kRecordLength);
    readOnly = platform::FileIsReadOnly(kSearchFileChannel);
  } catch (const platform::ProgramError&) {
    readOnly = true;
  }
  platform::FileClose(kSearchFileChannel);
  if (readOnly) Refuse(" " + kReadOnlyMessage + " ");
  return readOnly;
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
  platform::FileOpen(kSearchFileChannel, Temporaries().logTemp, platform::FileMode::Random,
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

enum class Existing { Overwrite, Append, Leave };

Existing AskExisting() {
  platform::Tone(160, 1);
  PrintAt(" File already exists... Pick an option:", 22, 23, Attrs().normal);
  PrintAt(" 1 = Overwrite   2 = Append   3 = Exit ", 23, 23, Attrs().normal);
  int key = ReadOneKey(23, 62);
  if (key == '1') {
    bool yes = false;
    AskYesNo(" You will DESTROY existing file - OK", 23, 21, yes);
    return yes ? Existing::Overwrite : Existing::Leave;
  }
  return key == '2' ? Existing::Append : Existing::Leave;
}

// The temporaries of a search that an error ended are dropped, and its lock released.
void DropOpenTemporaries() {
  platform::FileClose(kSearchFileChannel);
  platform::FileClose(kSearchNoteChannel);
  platform::DropTemporary(Temporaries().logTemp);
  platform::DropTemporary(Temporaries().noteTemp);
  Temporaries() = OpenTemporaries{};
  platform::UnlockOutput();
}

}  // namespace

bool OpenSearchFile(SearchFile& file) {
  DropOpenTemporaries();
  file = SearchFile();
  const std::string typed = AskFileName();
  if (typed.empty()) return false;
  // The name checked is the name written: blanks go from the file name as the check drops them.
  file.name = SplitLogbookName(typed).logbookName;
  if (IsLoadedLogbook(typed) || IsLoadedLogbook(file.name)) return false;
  int found = CheckLogbookPath(SplitLogbookName(file.name));
  if (found != kExistsFound && found != kExistsNotYet) return false;
  if (found == kExistsFound && ReadOnlyFile(file.name)) return false;
  if (!LockSearchFile(file.name)) return false;
  Existing choice = Existing::Overwrite;
  if (found == kExistsFound) choice = AskExisting();
  if (choice == Existing::Leave) {
    platform::UnlockOutput();
    return false;
  }
  try {
    const bool append = choice == Existing::Append;
    OpenTemporaries& temps = Temporaries();
    // Only this program writes these files now: what a killed search left goes.
    platform::RemoveRewriteTemporaries(file.name + ".LOG");
    platform::RemoveRewriteTemporaries(file.name + ".NOT");
    temps.name = file.name;
    temps.logTemp = platform::MakeTemporaryFor(file.name + ".LOG", append);
    temps.noteTemp = platform::MakeTemporaryFor(file.name + ".NOT", append);
    if (append) TakeOverExisting(file);
    platform::FileOpen(kSearchFileChannel, temps.logTemp, platform::FileMode::Random, kRecordLength);
    platform::FileOpen(kSearchNoteChannel, temps.noteTemp, platform::FileMode::Random, kNoteLength);
  } catch (...) {
    DropOpenTemporaries();
    throw;
  }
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
  OpenTemporaries& temps = Temporaries();
  if (temps.name.empty()) return;
  platform::FileClose(kSearchFileChannel);
  platform::FileClose(kSearchNoteChannel);
  try {
    platform::CommitTemporary(temps.noteTemp, temps.name + ".NOT");
    temps.noteTemp.clear();
    platform::CommitTemporary(temps.logTemp, temps.name + ".LOG");
    temps.logTemp.clear();
  } catch (...) {
    DropOpenTemporaries();
    throw;
  }
  DropOpenTemporaries();
}

SearchFileKept::~SearchFileKept() { DropOpenTemporaries(); }
