// SPDX-License-Identifier: MIT
// The repair of a logbook whose last record was cut short: asked for at the logbook prompt,
// the incomplete bytes kept in NAME.CUT, every whole record left as it is.
#include <string>

#include "logstore/LogRecord.h"
#include "openlogbook/OpenSteps.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "screen/Attributes.h"
#include "screen/Choosers.h"
#include "screen/Video.h"

namespace {

constexpr int kNoticeRow = 12;
constexpr int kQuestionRow = 13;
constexpr int kQuestionCol = 14;

// The cut bytes go after whatever an earlier repair kept there; the file is synced before
// the logbook is cut.
bool KeepCutBytes(const std::string& cutName, const std::string& bytes) {
  std::string kept;
  if (platform::PathKindOf(cutName) == platform::PathKind::File &&
      !platform::ReadWholeFile(cutName, kept))
    return false;
  try {
    platform::ReplaceFileAtomically(cutName, kept + bytes);
  } catch (const platform::ProgramError&) {
    return false;
  }
  return true;
}

}  // namespace

OpenResult OfferRecordCut(const LogbookPath& path, long long fileLength, std::string& message) {
  const long long whole = fileLength - fileLength % kRecordLength;
  // Another copy may be writing that very record: its holder is told, nothing is asked.
  bool created = false;
  const int holder = platform::CreateOrLockOutput(path.FullName(), created);
  if (holder != 0) {
    message = InUseMessage(path.file, holder);
    return OpenResult::Refused;
  }
  const std::string stem = path.file.substr(0, path.file.size() - 4);
  PrintAt("LAST RECORD INCOMPLETE (" + std::to_string(fileLength - whole) + " bytes) -",
          kNoticeRow, kQuestionCol, Attrs().highlight);
  bool cut = false;
  AskYesNo("cut it and keep the cut bytes in " + stem + ".CUT", kQuestionRow, kQuestionCol, cut);
  // Declined, the logbook is refused as a file of broken length is.
  OpenResult result = cut ? OpenResult::Loaded : OpenResult::ReadError;
  std::string bytes;
  if (cut) {
    result = OpenResult::ReadError;
    if (platform::ReadWholeFile(path.FullName(), bytes) &&
        static_cast<long long>(bytes.size()) == fileLength &&
        KeepCutBytes(path.logbookName + ".CUT", bytes.substr(static_cast<size_t>(whole)))) {
      try {
        platform::TruncateFile(path.FullName(), whole);
        result = OpenResult::Loaded;
      } catch (const platform::ProgramError&) {
      }
    }
  }
  platform::UnlockOutput();
  return result;
}
