// SPDX-License-Identifier: MIT
// The loaded logbook: the open files, the four record buffers, the log index and the count.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "logstore/FixedText.h"
#include "logstore/LogRecord.h"

constexpr int kLogChannel = 1;      // the logbook file
constexpr int kNotepadChannel = 9;  // the notepad file
constexpr int kSortChannel = 6;     // the sort index

// Record buffers.
constexpr int kSpotBuffer = 0;      // spot record; the unfinished entry while editing earlier QSOs
constexpr int kWorkBuffer = 1;      // every file read and write
constexpr int kWorkedBeforeBuffer = 2;
constexpr int kEntryBuffer = 3;     // the QSO being entered

// One entry of the log index, 16 bytes as its layout counts them.
struct IndexEntry {
  FixedText<12> callsign;           // blank-padded as in the record
  char band = ' ';                  // band letter (contest mode)
  FixedText<2> modeClass;           // "CW", "FS", "RT", "Ph", "??"
  char editMark = ' ';              // '*' deleted, '+' changed
};
static_assert(sizeof(IndexEntry) == 16);

struct LogStore {
  LogRecord buffers[4];
  std::vector<IndexEntry> index;    // index[0] unused; entries 1..count
  int16_t count = 0;                // real QSOs
  int32_t highestNotepad = 0;       // highest notepad record in use (the 4-byte field's range)
  bool sorted = false;              // shown in sorted order through the sort index
  std::vector<int16_t> sortIndex;   // record number for entry n (sortIndex[n-1])
  std::string sortFieldName;        // for "SORTED by"
  std::string lastLoadedName;       // the logbook loaded now ("" before the first load)
  std::string loadedDirectory;      // where it was loaded from: it stays bound to that file
  bool readOnly = false;            // its file may only be read: saving is refused
  std::string customTitle = "TRACK";
  uint32_t writes = 0;              // records written since start, so derived views can tell
};

LogStore& Log();

// Sets the entry record's start values (blank reports, custom, frequency, mode; POWER "100").
void ResetEntryRecord();

// File name of the loaded logbook with an extension: LogFileName(".LOG"), (".NOT") ...
// It names the files in the directory the logbook was loaded from, wherever the current
// directory has gone since.
std::string LogFileName(const std::string& extension);

// The most QSOs a logbook may hold and still be loaded again (a file of 32,767 records is
// refused at load).
constexpr int kMaxLoadableCount = 32766;

// Opens the logbook (channel 1) and notepad (channel 9) files of the loaded logbook. A
// notepad file that cannot be created (a directory that may not be written) is left closed:
// notes then read blank and cannot be stored.
void OpenLogFiles();
void CloseLogFiles();

// Record number for entry n: n itself, or through the sort index while sorted.
int32_t RecordNumberFor(int entry);

// Reads record n of the file into buffer 1; false (and a blank buffer) past the end.
bool ReadRecord(int32_t n);
// Writes buffer k as record n.
void WriteRecord(int buffer, int32_t n);

// What the operator is told when a logbook that may only be read would be rewritten.
inline const std::string kReadOnlyMessage = "READ-ONLY: saving refused";
// Whether the loaded logbook may only be read (found so at load, or its channel says so).
bool LogIsReadOnly();

// Appends buffer 3 as a new QSO with the given band letter and mode class, synced to disk.
// Refused with nothing written: a full logbook (kErrLogFull), a read-only one (70), a file
// shorter than the count (63, the record would land behind a gap).
void AppendQso(char band, const std::string& modeClass);

// A listener told of every change to the loaded logbook's records (the network link of a
// multi-station group): record n written, or 0 when the records were read or replaced whole
// (a load, a compaction, a sorted save).
void SetLogChangeHook(void (*hook)(int32_t record));
void NotifyLogChange(int32_t record);

// Rebuilds the index from the file (the load pass without its screen): callsigns, band
// letters and mode classes when asked, the highest notepad number, trailing free slots
// dropped from the count, the sorted order cleared.
void RebuildIndex(bool contestClasses);
// The index pass reads the file in blocks of whole records, so no copy of the whole file is
// kept: LogRecordsInFile gives the number of whole records (at most 32,767); IndexLogBlock
// reads up to `records` records from record `first` into the block, fills their index
// entries (callsign, and band and mode class when asked), raises the highest notepad number
// with the numbers up to `notepadLimit` and returns how many it read (0 at the end of the
// file).
constexpr int32_t kIndexBlockRecords = 394;   // a 64 KiB read
int32_t LogRecordsInFile();
int32_t IndexLogBlock(int32_t first, int32_t records, bool contestClasses, std::string& block,
                      int32_t& highestNotepad, int32_t notepadLimit);
// The highest notepad number a record can honestly hold beside the logbook's notepad file
// (`noteRecords` records): 1,048,576 past its end. A number above
// it is damage: it stands for no note and is not taken as the highest in use.
int32_t NotepadLimit(int64_t noteRecords);
// Records of a notepad file (a part record counted), 0 when there is none.
int64_t NotepadRecords(const std::string& noteFile);
// The working record as the last record of a block read by IndexLogBlock.
void KeepLastRecord(const std::string& block);
// The whole file at once (the sort): its bytes and the number of whole records (at most
// 32,767); IndexRecordBytes fills index entry n from the record at the offset and returns its
// notepad number.
int32_t ReadLogBytes(std::string& bytes);
int32_t IndexRecordBytes(int entry, const std::string& bytes, size_t offset, bool contestClasses);
// The end of the load pass over the given number of records: the highest notepad number
// (at least 1, and when a damaged number was stepped over at least the notepad file's last
// record, so a new note goes after its end), the count without the trailing free slots,
// the sorted order cleared.
void FinishIndexPass(int32_t records, int32_t highestNotepad, int64_t noteRecords = 0);

// Copies a record's callsign into index entry n; sets an entry's band letter and mode class
// (the first two characters of the class).
void CopyToIndex(int entry, const LogRecord& rec);
void SetIndexClass(int entry, char band, const std::string& modeClass);
// Copies record buffer `from` into buffer `to`.
void CopyBuffer(int from, int to);

// Drops the records marked '*' and rewrites the file safely (kept length, blank tail slots),
// then rebuilds the index. The old file stays untouched when the rewrite fails; a read-only
// logbook is refused (70) before anything is read or written.
void CompactLog();
