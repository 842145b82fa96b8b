// SPDX-License-Identifier: MIT
// The loaded logbook: record buffers, record I/O on channel 1, appending, the index pass
// and the compaction that follows deletions.
#include "logstore/LogStore.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "state/ProgramState.h"
#include "logstore/Bands.h"
#include "platform/Errors.h"
#include "platform/Files.h"

namespace {

constexpr int kNotepadRecordLength = 480;
constexpr int kMaxCount = 32767;     // the signed 16-bit QSO count
// How far past the notepad file's end a record's number may lie and still be taken as in
// use (a notepad file of 480 MiB more); farther is damage.
constexpr int64_t kHonestNotepadGap = int64_t{1} << 20;
const std::string kBlankCallsign(kCallsign.width, ' ');

int32_t FileRecordCount() {
  return static_cast<int32_t>(platform::FileLength(kLogChannel) / kRecordLength);
}

// Set by the index pass when a record's notepad number lay past the honest limit.
bool& DamagedNotepadSeen() {
  static bool seen = false;
  return seen;
}

}  // namespace

LogStore& Log() {
  static LogStore store;
  return store;
}

void ResetEntryRecord() {
  LogRecord& entry = Log().buffers[kEntryBuffer];
  entry = LogRecord{};
  entry.power = FitField("100", kPower.width);
}

namespace {

// A name from the root of a drive or the file system: "C:\LOGS\MYLOG", "/home/logs/MYLOG".
bool IsAbsoluteName(const std::string& name) {
  size_t start = name.size() >= 2 && name[1] == ':' ? 2 : 0;
  return start < name.size() && (name[start] == '/' || name[start] == '\\');
}

}  // namespace

std::string LogFileName(const std::string& extension) {
  const LogStore& log = Log();
  const std::string& loaded = log.lastLoadedName;
  if (loaded.empty()) return Program().logbookName + extension;
  if (log.loadedDirectory.empty() || IsAbsoluteName(loaded)) return loaded + extension;
  return log.loadedDirectory + "/" + loaded + extension;
}

void OpenLogFiles() {
  platform::FileOpen(kLogChannel, LogFileName(".LOG"), platform::FileMode::Random, kRecordLength);
  try {
    platform::FileOpen(kNotepadChannel, LogFileName(".NOT"), platform::FileMode::Random,
                       kNotepadRecordLength);
  } catch (const platform::ProgramError& error) {
    if (error.number != platform::kErrPermissionDenied) throw;
  }
}

void CloseLogFiles() {
  platform::FileClose(kLogChannel);
  platform::FileClose(kNotepadChannel);
}

int32_t RecordNumberFor(int entry) {
  const LogStore& log = Log();
  if (log.sorted && entry >= 1 && entry <= static_cast<int>(log.sortIndex.size()))
    return log.sortIndex[entry - 1];
  return entry;
}

bool ReadRecord(int32_t n) {
  std::string bytes;
  bool whole = n >= 1 && n <= FileRecordCount() && platform::FileGetRecord(kLogChannel, n, bytes);
  Log().buffers[kWorkBuffer] = whole ? DecodeRecord(bytes) : LogRecord{};
  return whole;
}

namespace {

void (*&LogChangeHook())(int32_t) {
  static void (*hook)(int32_t) = nullptr;
  return hook;
}

}  // namespace

void SetLogChangeHook(void (*hook)(int32_t record)) { LogChangeHook() = hook; }

void NotifyLogChange(int32_t record) {
  if (LogChangeHook() != nullptr) LogChangeHook()(record);
}

void WriteRecord(int buffer, int32_t n) {
  platform::FilePutRecord(kLogChannel, n, EncodeRecord(Log().buffers[buffer]));
  ++Log().writes;
  NotifyLogChange(n);
}

void CopyToIndex(int entry, const LogRecord& rec) {
  Log().index[entry].callsign = FitField(rec.callsign, kCallsign.width);
}

void SetIndexClass(int entry, char band, const std::string& modeClass) {
  IndexEntry& e = Log().index[entry];
  e.band = band;
  e.modeClass = FitField(modeClass, 2);
}

void CopyBuffer(int from, int to) {
  Log().buffers[to] = Log().buffers[from];
}

bool LogIsReadOnly() {
  return Log().readOnly ||
         (platform::FileIsOpen(kLogChannel) && platform::FileIsReadOnly(kLogChannel));
}

void AppendQso(char band, const std::string& modeClass) {
  LogStore& log = Log();
  // A logbook of 32,767 records could not be loaded again: the QSO is refused instead.
  if (log.count >= kMaxLoadableCount) throw platform::ProgramError(platform::kErrLogFull);
  if (LogIsReadOnly())
    throw platform::ProgramError(platform::kErrPermissionDenied, LogFileName(".LOG"));
  if (platform::FileLength(kLogChannel) < static_cast<int64_t>(log.count) * kRecordLength)
    throw platform::ProgramError(platform::kErrBadRecordNumber, LogFileName(".LOG"));
  const int16_t count = log.count;
  const size_t entries = log.index.size();
  try {
    ++log.count;
    log.index.resize(log.count + 1);
    log.index[log.count] = IndexEntry{};
    CopyToIndex(log.count, log.buffers[kEntryBuffer]);
    SetIndexClass(log.count, band, modeClass);
    WriteRecord(kEntryBuffer, log.count);
    platform::FileSync(kLogChannel);
  } catch (...) {
    // A write the disk refused leaves the count and index as they were, so the count never
    // runs ahead of the file and the next save goes to the same record.
    log.count = count;
    log.index.resize(entries);
    throw;
  }
  CloseLogFiles();
  OpenLogFiles();
}

int32_t IndexRecordBytes(int entry, const std::string& bytes, size_t offset, bool contestClasses) {
  IndexEntry& e = Log().index[entry];
  e.callsign.assign(bytes, offset + kCallsign.offset, kCallsign.width);
  if (contestClasses) {
    char band = ' ';
    std::string modeClass;
    ClassifyBand(bytes.substr(offset + kFrequency.offset, kFrequency.width),
                 bytes.substr(offset + kMode.offset, kMode.width), band, modeClass);
    SetIndexClass(entry, band, modeClass);
  }
  uint32_t notepad = 0;
  for (int i = kNotepad.width - 1; i >= 0; --i)
    notepad = (notepad << 8) | static_cast<uint8_t>(bytes[offset + kNotepad.offset + i]);
  return static_cast<int32_t>(notepad);
}

int32_t ReadLogBytes(std::string& bytes) {
  if (!platform::ReadWholeFile(platform::FilePath(kLogChannel), bytes))
    throw platform::ProgramError(platform::kErrDeviceIo);
  return std::min(static_cast<int32_t>(bytes.size() / kRecordLength),
                  static_cast<int32_t>(kMaxCount));
}

int32_t LogRecordsInFile() {
  return std::min(FileRecordCount(), static_cast<int32_t>(kMaxCount));
}

int32_t IndexLogBlock(int32_t first, int32_t records, bool contestClasses, std::string& block,
                      int32_t& highestNotepad, int32_t notepadLimit) {
  int32_t got = 0;
  try {
    got = platform::FileGetRecords(kLogChannel, first, std::min(records, kIndexBlockRecords), block);
  } catch (const platform::ProgramError&) {
    throw platform::ProgramError(platform::kErrDeviceIo);
  }
  for (int32_t k = 0; k < got; ++k) {
    const int32_t notepad =
        IndexRecordBytes(first + k, block, static_cast<size_t>(k) * kRecordLength, contestClasses);
    if (notepad <= notepadLimit) {
      highestNotepad = std::max(highestNotepad, notepad);
    } else {
      DamagedNotepadSeen() = true;
    }
  }
  return got;
}

int32_t NotepadLimit(int64_t noteRecords) {
  return static_cast<int32_t>(std::min<int64_t>(noteRecords + kHonestNotepadGap,
                                                std::numeric_limits<int32_t>::max()));
}

int64_t NotepadRecords(const std::string& noteFile) {
  const int64_t bytes = platform::FileSizeOf(noteFile);
  return (bytes + kNotepadRecordLength - 1) / kNotepadRecordLength;
}

void KeepLastRecord(const std::string& block) {
  if (block.size() >= static_cast<size_t>(kRecordLength))
    Log().buffers[kWorkBuffer] = DecodeRecord(block.substr(block.size() - kRecordLength));
}

void RebuildIndex(bool contestClasses) {
  LogStore& log = Log();
  int32_t records = LogRecordsInFile();
  log.index.assign(records + 1, IndexEntry{});
  std::string block;
  int32_t highest = 0;
  const int64_t noteRecords = NotepadRecords(LogFileName(".NOT"));
  const int32_t limit = NotepadLimit(noteRecords);
  int32_t n = 1;
  while (n <= records) {
    int32_t got = IndexLogBlock(n, records - n + 1, contestClasses, block, highest, limit);
    if (got == 0) break;   // the file was cut short meanwhile
    KeepLastRecord(block);
    n += got;
  }
  records = n - 1;
  log.index.resize(records + 1);
  FinishIndexPass(records, highest, noteRecords);
}

void FinishIndexPass(int32_t records, int32_t highestNotepad, int64_t noteRecords) {
  LogStore& log = Log();
  // The first note of a logbook goes to record 2; the number is kept in full, so a new note
  // never lands on a record a QSO still refers to.
  log.highestNotepad = std::max(highestNotepad, int32_t{1});
  // A damaged number was stepped over: new notes go after the notepad file's end, past any
  // record an honest number refers to.
  if (DamagedNotepadSeen()) {
    const int64_t end = std::min<int64_t>(noteRecords, std::numeric_limits<int32_t>::max());
    log.highestNotepad = std::max(log.highestNotepad, static_cast<int32_t>(end));
  }
  DamagedNotepadSeen() = false;
  int32_t count = records;
  while (count > 0 && log.index[count].callsign == kBlankCallsign) --count;
  log.count = static_cast<int16_t>(count);
  log.sorted = false;
  NotifyLogChange(0);
}

void CompactLog() {
  LogStore& log = Log();
  // The rewrite replaces the file through a new one, which a read-only file does not stop.
  if (LogIsReadOnly())
    throw platform::ProgramError(platform::kErrPermissionDenied, LogFileName(".LOG"));
  const int count = log.count;
  std::vector<bool> dropped(count + 1, false);
  bool any = false;
  for (int n = 1; n <= count; ++n) {
    if (n >= static_cast<int>(log.index.size()) || log.index[n].editMark != '*') continue;
    int32_t rec = RecordNumberFor(n);
    if (rec >= 1 && rec <= count) dropped[rec] = true;
    any = true;
  }

  // The new file starts as a copy of the old one, so its length and anything past the
  // last QSO stay exactly as they were.
  std::string bytes;
  if (!platform::ReadWholeFile(LogFileName(".LOG"), bytes))
    throw platform::ProgramError(platform::kErrDeviceIo);
  // Records move down inside the image; the working record ends as the last one read (the
  // last one kept, a dropped record is never read), which is what the freed slots at the
  // end are filled from.
  if (bytes.size() < static_cast<size_t>(count) * kRecordLength)
    throw platform::ProgramError(platform::kErrDeviceIo);
  int32_t kept = 0;
  for (int32_t n = 1; n <= count; ++n) {
    if (dropped[n]) continue;
    ++kept;
    if (kept != n)
      std::copy_n(bytes.begin() + static_cast<ptrdiff_t>(n - 1) * kRecordLength, kRecordLength,
                  bytes.begin() + static_cast<ptrdiff_t>(kept - 1) * kRecordLength);
  }
  if (kept > 0)
    log.buffers[kWorkBuffer] =
        DecodeRecord(bytes.substr(static_cast<size_t>(kept - 1) * kRecordLength, kRecordLength));
  LogRecord& last = log.buffers[kWorkBuffer];
  last.callsign = kBlankCallsign;
  last.notepad = 0;
  for (int32_t n = kept + 1; n <= count; ++n)
    bytes.replace(static_cast<size_t>(n - 1) * kRecordLength, kRecordLength, EncodeRecord(last));

  if (any) {
    CloseLogFiles();
    try {
      platform::ReplaceFileAtomically(LogFileName(".LOG"), bytes);
    } catch (...) {
      OpenLogFiles();
      throw;
    }
    OpenLogFiles();
  }
  RebuildIndex(Program().contestMode);
}
