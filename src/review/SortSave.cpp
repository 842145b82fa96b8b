// SPDX-License-Identifier: MIT
// The permanent save of a sorted log: the logbook file rewritten in sorted order from its
// backup copy, as one whole-file replacement.
#include "logstore/LogStore.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "review/Backup.h"
#include "review/Sort.h"

namespace {

constexpr int kBackupRow = 11;
constexpr int kBackupCol = 35;

}  // namespace

bool SaveSortedLog(SortProgress& progress) {
  // The file is replaced through a new one, which a read-only file does not stop.
  if (LogIsReadOnly()) return false;
  if (BackupLog(kBackupRow, kBackupCol)) return false;
  std::string backup;
  if (!platform::ReadWholeFile(LogFileName(".BAK"), backup)) return false;
  const int count = Log().count;
  if (backup.size() < static_cast<size_t>(count) * kRecordLength) return false;

  // Records past the count (free slots, a partial tail) stay as they are.
  std::string bytes = backup;
  for (int h = 1; h <= count; ++h) {
    const int32_t record = RecordNumberFor(h);
    if (record < 1 || record > count) return false;
    bytes.replace(static_cast<size_t>(h - 1) * kRecordLength, kRecordLength, backup,
                  static_cast<size_t>(record - 1) * kRecordLength, kRecordLength);
    ShowSortProgress(progress, h);
  }
  CloseLogFiles();
  try {
    platform::ReplaceFileAtomically(LogFileName(".LOG"), bytes);
  } catch (const platform::ProgramError&) {
    OpenLogFiles();
    return false;
  }
  OpenLogFiles();
  Log().sorted = false;
  NotifyLogChange(0);
  return true;
}
