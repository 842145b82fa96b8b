// SPDX-License-Identifier: MIT
// The logbook backup (.LOG to .BAK) and the file copy it is made with: a whole-file rewrite,
// so the old backup stays until the new one is complete.
#include "review/Backup.h"

#include "logstore/LogStore.h"
#include "platform/Errors.h"
#include "platform/FileStamp.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "screen/Attributes.h"
#include "screen/Choosers.h"
#include "screen/Video.h"

namespace {

const std::string kBackupFailed = " Backup FAILED ";
constexpr int kFailureTone = 750;

}  // namespace

bool CopyFileFailed(const std::string& source, const std::string& target) {
  if (source.empty() || target.empty()) return true;
  if (platform::PathKindOf(source) != platform::PathKind::File) return true;
  // The copy replaces the target only once it is whole and on the disk, so a failure or a
  // kill part-way keeps the previous backup.
  std::string bytes;
  if (!platform::ReadWholeFile(source, bytes)) return true;
  try {
    platform::ReplaceFileAtomically(target, bytes);
  } catch (const platform::ProgramError&) {
    return true;
  }
  return platform::CopyFileStamp(source, target) != 0;
}

bool BackupLog(int row, int col) {
  PrintAt(" Making backup ", row, col, Attrs().normal);
  platform::FileClose(kLogChannel);
  bool failed = CopyFileFailed(LogFileName(".LOG"), LogFileName(".BAK"));
  platform::FileOpen(kLogChannel, LogFileName(".LOG"), platform::FileMode::Random, kRecordLength);
  if (failed) {
    platform::Tone(kFailureTone, 1);
    PrintAt(kBackupFailed, row, col, Attrs().highlight);
  }
  return failed;
}

bool BackupLogReported(int row, int col) {
  if (!BackupLog(row, col)) return false;
  // The screen that follows would wipe the message at once: it stays until a key.
  HitAnyKey(row, col + static_cast<int>(kBackupFailed.size()));
  return true;
}
