// SPDX-License-Identifier: MIT
// The logbook backup (.LOG to .BAK) and the file copy it is made with.
#include "review/Backup.h"

#include <algorithm>
#include <cstdint>

#include "logstore/LogStore.h"
#include "platform/Errors.h"
#include "platform/FileStamp.h"
#include "platform/Files.h"
#include "screen/Attributes.h"
#include "screen/Video.h"

namespace {

constexpr int kCopySourceChannel = 3;
constexpr int kCopyTargetChannel = 4;
// The copy buffer: memory is never short here, so the largest of the three sizes is used.
constexpr int kCopyBufferBytes = 65520;

bool CopyBytes(const std::string& source, const std::string& target) {
  platform::FileOpen(kCopySourceChannel, source, platform::FileMode::Random, kCopyBufferBytes);
  platform::FileOpen(kCopyTargetChannel, target, platform::FileMode::Output);
  int64_t length = platform::FileLength(kCopySourceChannel);
  int64_t done = 0;
  for (int32_t chunk = 1;; ++chunk) {
    std::string buffer;
    platform::FileGetRecord(kCopySourceChannel, chunk, buffer);
    int64_t got = std::clamp<int64_t>(length - done, 0, kCopyBufferBytes);
    if (got == 0) break;
    buffer.resize(static_cast<size_t>(got));
    platform::FileWrite(kCopyTargetChannel, buffer);
    done += got;
    if (got < kCopyBufferBytes) break;
  }
  platform::FileSync(kCopyTargetChannel);
  return platform::FileLength(kCopyTargetChannel) == length;
}

}  // namespace

bool CopyFileFailed(const std::string& source, const std::string& target) {
  if (source.empty() || target.empty()) return true;
  if (platform::PathKindOf(source) != platform::PathKind::File) return true;
  bool ok = false;
  try {
    ok = CopyBytes(source, target);
    platform::FileClose(kCopySourceChannel);
    platform::FileClose(kCopyTargetChannel);
    ok = ok && platform::CopyFileStamp(source, target) == 0;
  } catch (const platform::ProgramError&) {
    ok = false;
  }
  platform::FileClose(kCopySourceChannel);
  platform::FileClose(kCopyTargetChannel);
  return !ok;
}

bool BackupLog(int row, int col) {
  PrintAt(" Making backup ", row, col, Attrs().normal);
  platform::FileClose(kLogChannel);
  bool failed = CopyFileFailed(LogFileName(".LOG"), LogFileName(".BAK"));
  platform::FileOpen(kLogChannel, LogFileName(".LOG"), platform::FileMode::Random, kRecordLength);
  return failed;
}
