// SPDX-License-Identifier: MIT
// The sort screen and its passes: keys from the logbook file, the heap sort, the sort index
// file and the log index in sorted order, then the offer of a permanent save.
#include "review/Sort.h"

#include <cmath>
#include <new>
#include <vector>

#include "logging/ClockRefresh.h"
#include "state/ProgramState.h"
#include "state/Clock.h"
#include "logstore/DateTime.h"
#include "logstore/LogStore.h"
#include "openlogbook/LogbookFrame.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "review/FieldMenu.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/Video.h"

namespace {

constexpr int kSortIndexRecordLength = 2;
constexpr int kProgressRow = 13;
constexpr int kElapsedRow = 24;
constexpr int kElapsedCol = 72;
constexpr int kMaxSortCount = 32767;      // the highest record number of the 2-byte index
constexpr double kSecondsPerDay = 86400;

void ShowElapsed(SortProgress& progress) {
  double elapsed = std::max(0.0, LocalNowDateTime() - progress.start);
  auto second = static_cast<int64_t>(std::floor(elapsed * kSecondsPerDay));
  if (second == progress.lastSecond) return;
  progress.lastSecond = second;
  PrintAt(FormatDateTime(elapsed, "h:mm:ss"), kElapsedRow, kElapsedCol, Attrs().normal);
}

void PutSortNumber(std::string& bytes, int position, int16_t number) {
  const auto value = static_cast<uint16_t>(number);
  bytes[static_cast<size_t>(position - 1) * kSortIndexRecordLength] = static_cast<char>(value & 0xFF);
  bytes[static_cast<size_t>(position - 1) * kSortIndexRecordLength + 1] = static_cast<char>(value >> 8);
}

void DrawSortScreen(const std::string& name) {
  const ScreenAttributes& a = Attrs();
  Clock().boxOn = false;   // the elapsed time stands where the clock would
  LogbookFrame(true);
  const std::string title = "SORTING by " + name;
  PrintAt(title, 9, 41 - static_cast<int>(title.size()) / 2, a.blinkNormal);
  DrawBox(55, 80, 23, 25, 3, a.normal, a.normal, 0);
  PrintAt("Elapsed Time =", kElapsedRow, 57, a.normal);
}

// The key pass, the heap sort and the index pass over the file's bytes: the .IDX file, the
// sort index and the log index in sorted order.
void SortPasses(int kind, const std::string& bytes, SortProgress& progress) {
  LogStore& log = Log();
  const int count = log.count;
  log.index.clear();
  std::vector<int16_t> numbers(count + 1, 0);
  {
    std::vector<SortKeyText> keys(count + 1);
    for (int i = 1; i <= count; ++i) {
      ShowSortProgress(progress, i / 6);
      keys[i] = SortKeyOfBytes(kind, bytes.data() + static_cast<size_t>(i - 1) * kRecordLength);
      numbers[i] = static_cast<int16_t>(i);
    }
    HeapSort(keys, numbers, count, progress);
  }

  // The index pass: the sort index file and the log index in sorted order.
  log.index.assign(count + 1, IndexEntry{});
  std::string sortBytes(static_cast<size_t>(count) * kSortIndexRecordLength, '\0');
  for (int g = 1; g <= count; ++g) {
    const size_t at = static_cast<size_t>(numbers[g] - 1) * kRecordLength;
    PutSortNumber(sortBytes, g, numbers[g]);
    log.index[g].callsign.assign(bytes, at + kCallsign.offset, kCallsign.width);
    ShowSortProgress(progress, g);
  }
  // A whole new file, so a longer index of an earlier sort leaves nothing behind.
  platform::FileClose(kSortChannel);
  platform::ReplaceFileAtomically(LogFileName(".IDX"), sortBytes);
  platform::FileOpen(kSortChannel, LogFileName(".IDX"), platform::FileMode::Random,
                     kSortIndexRecordLength);

  log.sortIndex.assign(numbers.begin() + 1, numbers.end());
}

}  // namespace

void ShowSortProgress(SortProgress& progress, int current) {
  if (!progress.shown || current == progress.lastCurrent) return;
  progress.lastCurrent = current;
  ShowProgress(1, progress.count, current, kProgressRow, progress.firstCall);
  ShowElapsed(progress);
}

void CheckSortMemory() {
  const int count = Log().count;
  if (count < 0 || count > kMaxSortCount) throw platform::ProgramError(platform::kErrOutOfMemory);
  // The work arrays come from the heap: only a real shortage refuses the sort.
  try {
    std::vector<SortKeyText> keys;
    std::vector<int16_t> numbers;
    keys.reserve(static_cast<size_t>(count) + 1);
    numbers.reserve(static_cast<size_t>(count) + 1);
  } catch (const std::bad_alloc&) {
    throw platform::ProgramError(platform::kErrOutOfMemory);
  }
}

void SortEntries(int kind, const std::string& name, SortProgress& progress) {
  LogStore& log = Log();
  const int count = log.count;
  std::string bytes;
  if (ReadLogBytes(bytes) < count) throw platform::ProgramError(platform::kErrDeviceIo);
  progress.count = count;
  try {
    SortPasses(kind, bytes, progress);
  } catch (...) {
    // A sort that fails part-way (the .IDX cannot be written, no memory) leaves the log in
    // file order: the index, the view and the file agree again before the error is shown.
    log.sorted = false;
    log.sortIndex.clear();
    RebuildIndex(Program().contestMode);
    throw;
  }
  log.sortFieldName = name;
  log.sorted = true;
}

void Sort(int kind, const std::string& name) {
  if (Log().count < 2) return;
  bool yes = false;
  AskYesNo(" Ready", 25, 65, yes);
  if (!yes) return;
  SortProgress progress;
  progress.shown = true;
  progress.start = LocalNowDateTime();
  DrawSortScreen(name);
  CheckSortMemory();
  SortEntries(kind, name, progress);

  AskYesNo(" Do you want to permanently SAVE this sorted log", 9, 12, yes);
  if (!yes) return;
  // A logbook that may only be read keeps its file and the sorted view.
  const std::string message = LogIsReadOnly()           ? kReadOnlyMessage
                              : SaveSortedLog(progress) ? "Sort finished..."
                                                        : "Could NOT Save File!";
  platform::Tone(1000, 1);
  PrintAt(message, 11, 33, Attrs().normal);
  HitAnyKey(21, 36);
}

void SortLogbook() {
  if (Log().count <= 0) return;
  Program().screen = CurrentScreen::Search;
  LogbookFrame(true);
  std::vector<SearchItem> items = FieldMenu(true);
  if (items.empty()) return;
  Sort(items[0].kind, items[0].name);
}
