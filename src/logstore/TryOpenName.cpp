// SPDX-License-Identifier: MIT
// Trying to open the logbook name typed or chosen: the existence check, the create-file and
// create-directory questions, and the rules a file must meet before it is loaded.
#include <string>

#include "core/ProgramState.h"
#include "logstore/LogStore.h"
#include "logstore/OpenLogbook.h"
#include "logstore/OpenSteps.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "screen/Choosers.h"

namespace {

constexpr int kQuestionRow = 13;
constexpr int kQuestionCol = 28;
constexpr int kMaxCount = 32767;

// Puts the logbook loaded before back on its channels after a refused file.
void ReopenLoadedLogbook() {
  platform::FileClose(kLogChannel);
  if (!Log().lastLoadedName.empty()) {
    try {
      OpenLogFiles();
    } catch (const platform::ProgramError&) {
      // The main menu reopens the files before it is drawn and reports a failure there.
    }
  }
}

bool OpenAccepted(const LogbookPath& path) {
  Log().customTitle = ReadCustomTitle(path.logbookName);
  platform::FileClose(kLogChannel);
  try {
    platform::FileOpen(kLogChannel, path.FullName(), platform::FileMode::Random, kRecordLength);
    if (LogFitsInMemory(platform::FileLength(kLogChannel))) return true;
  } catch (const platform::ProgramError&) {
    // An unreadable file, or one that cannot be created, is refused like a bad one.
  }
  ReopenLoadedLogbook();
  return false;
}

}  // namespace

int FreeQsoRoom() { return kMaxCount - Log().count; }

bool LogFitsInMemory(long long fileLength) {
  const long long records = fileLength / kRecordLength;
  return fileLength % kRecordLength == 0 && records < FreeQsoRoom() + Log().count;
}

OpenResult TryOpenName() {
  const LogbookPath path = SplitLogbookName(Program().logbookName);
  const int found = CheckLogbookPath(path);
  bool create = false;
  if (found == 1) {
    AskYesNo("Create NEW file " + path.file, kQuestionRow, kQuestionCol, create);
    if (!create) return OpenResult::Prompt;
  } else if (found == 2) {
    AskYesNo("Create NEW directory " + path.directory, kQuestionRow, kQuestionCol, create);
    if (create) platform::MakeDirectory(path.directory);
    return OpenResult::Prompt;
  } else if (found != 0) {
    return OpenResult::ReadError;
  }
  if (!OpenAccepted(path)) return OpenResult::ReadError;
  LoadLogbook(path);
  return OpenResult::Loaded;
}
