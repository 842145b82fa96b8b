// SPDX-License-Identifier: MIT
// Trying to open the logbook name typed or chosen: the existence check, the create-file and
// create-directory questions, and the rules a file must meet before it is loaded.
#include <string>

#include "state/ProgramState.h"
#include "logstore/LogStore.h"
#include "openlogbook/OpenLogbook.h"
#include "openlogbook/OpenSteps.h"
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

// The temporaries a whole-file rewrite of this logbook may have left when it was killed.
void RemoveStaleTemporaries(const LogbookPath& path) {
  const std::string base = path.FullName().substr(0, path.FullName().size() - 4);
  for (const char* extension : {".LOG", ".BAK", ".IDX", ".NOT", ".TRK"})
    platform::RemoveRewriteTemporaries(base + extension);
}

OpenResult OpenAccepted(const LogbookPath& path, std::string& message) {
  Log().customTitle = ReadCustomTitle(path.logbookName);
  platform::FileClose(kLogChannel);
  try {
    // Opening creates a missing file but writes nothing, so a held file stays as it was.
    platform::FileOpen(kLogChannel, path.FullName(), platform::FileMode::Random, kRecordLength);
    const long long length = platform::FileLength(kLogChannel);
    if (length % kRecordLength != 0 && LogFitsInMemory(length - length % kRecordLength)) {
      platform::FileClose(kLogChannel);
      const OpenResult cut = OfferRecordCut(path, length, message);
      if (cut != OpenResult::Loaded) {
        ReopenLoadedLogbook();
        return cut;
      }
      platform::FileOpen(kLogChannel, path.FullName(), platform::FileMode::Random, kRecordLength);
    }
    if (LogFitsInMemory(platform::FileLength(kLogChannel))) {
      // The lock moves to this logbook only once it is sure to be loaded.
      const int holder = platform::LockForWriting(path.FullName());
      if (holder == 0) {
        RemoveStaleTemporaries(path);
        return OpenResult::Loaded;
      }
      message = InUseMessage(path.file, holder);
      ReopenLoadedLogbook();
      return OpenResult::Refused;
    }
  } catch (const platform::ProgramError&) {
    // An unreadable file, or one that cannot be created, is refused like a bad one.
  }
  ReopenLoadedLogbook();
  return OpenResult::ReadError;
}

}  // namespace

int FreeQsoRoom() { return kMaxCount - Log().count; }

bool LogFitsInMemory(long long fileLength) {
  const long long records = fileLength / kRecordLength;
  return fileLength % kRecordLength == 0 && records < FreeQsoRoom() + Log().count;
}

std::string InUseMessage(const std::string& file, int holder) {
  if (holder > 0) return "File " + file + " in use by process " + std::to_string(holder);
  return "File " + file + " in use by another program";
}

OpenResult TryOpenName(std::string& message) {
  const LogbookPath path = SplitLogbookName(Program().logbookName);
  const int found = CheckLogbookPath(path);
  bool create = false;
  if (found == 1) {
    AskYesNo("Create NEW file " + path.file, kQuestionRow, kQuestionCol, create);
    if (!create) return OpenResult::Prompt;
  } else if (found == 2) {
    AskYesNo("Create NEW directory " + path.directory, kQuestionRow, kQuestionCol, create);
    if (!create) return OpenResult::Prompt;
    // The directories above it are made too; one that cannot be made says why.
    const int error = platform::MakeDirectories(path.directory);
    if (error == 0) return OpenResult::Prompt;
    message = "Directory NOT created: Error Code " + std::to_string(error);
    return OpenResult::Refused;
  } else if (found != 0) {
    return OpenResult::ReadError;
  }
  const OpenResult result = OpenAccepted(path, message);
  if (result != OpenResult::Loaded) return result;
  LoadLogbook(path);
  return OpenResult::Loaded;
}
