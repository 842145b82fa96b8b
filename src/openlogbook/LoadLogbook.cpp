// SPDX-License-Identifier: MIT
// Loading an accepted logbook: the load screen, the index pass with its progress bar, the
// trailing free slots, the highest notepad number.
#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "state/ProgramState.h"
#include "logstore/LogStore.h"
#include "openlogbook/OpenLogbook.h"
#include "openlogbook/OpenSteps.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Video.h"

namespace {

constexpr int kProgressRow = 8;   // the bar itself is on the row below
constexpr int kBarCells = 51;

// Cells of the progress bar after n of the records, as the bar counts them.
int BarCells(int32_t n, int32_t records) {
  return std::min(kBarCells, static_cast<int>(std::nearbyint(static_cast<double>(n) / records *
                                                             kBarCells)));
}

void ShowLoadScreen(const LogbookPath& path) {
  const ScreenAttributes& a = Attrs();
  PrintAt(" Loading " + path.file + "...         ", 14, 27, a.blinkHighlight);
  PrintAt(SignedNumberText(Log().count) + "  ", 2, 19, a.normal);
  PrintAt(SignedNumberText(FreeQsoRoom()) + " more QSOs \xC6\xCD\xCD\xCD", 25, 59, a.normal);
}

}  // namespace

void LoadLogbook(const LogbookPath& path) {
  LogStore& log = Log();
  const bool contest = Program().contestMode;
  int32_t records = 0;
  try {
    records = LogRecordsInFile();
    log.index.assign(records + 1, IndexEntry{});
  } catch (const std::bad_alloc&) {
    throw platform::ProgramError(platform::kErrOutOfMemory);
  }
  log.count = static_cast<int16_t>(records);
  ShowLoadScreen(path);

  std::string block;
  int32_t highest = 0;
  const int64_t noteRecords = NotepadRecords(path.logbookName + ".NOT");
  const int32_t limit = NotepadLimit(noteRecords);
  bool firstCall = true;
  int shownCells = -1;
  int32_t n = 1;
  while (n <= records) {
    const int32_t got = IndexLogBlock(n, records - n + 1, contest, block, highest, limit);
    if (got == 0) break;   // the file was cut short meanwhile
    // The working record holds the last record read, as after reading each one in turn.
    KeepLastRecord(block);
    // The bar is redrawn only when it grows: the screen ends up the same, with far fewer
    // writes on a large logbook.
    for (const int32_t end = n + got; n < end; ++n) {
      const int cells = BarCells(n, records);
      if (cells != shownCells) {
        ShowProgress(1, records, n, kProgressRow, firstCall);
        shownCells = cells;
      }
    }
  }
  records = n - 1;
  log.index.resize(records + 1);
  FinishIndexPass(records, highest, noteRecords);

  Program().nameGiven = false;
  Program().logbookName = path.logbookName;
  log.lastLoadedName = path.logbookName;
  log.loadedDirectory = platform::CurrentDirectory();
  OpenLogFiles();
  // A logbook that may only be read is still shown, searched and printed; saves are refused.
  log.readOnly = platform::FileIsReadOnly(kLogChannel);
  if (log.readOnly) Program().pendingMessage = kReadOnlyMessage;
}
