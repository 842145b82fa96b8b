// SPDX-License-Identifier: MIT
// The search from the main menu: output menu, disk file, field menu, patterns, the scan of
// the loaded logbook or of every logbook here, the end line and F1 to the edit screen.
#include "review/Search.h"

#include <algorithm>

#include "state/ProgramState.h"
#include "logstore/LogStore.h"
#include "openlogbook/LogbookFrame.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "print/PrintChannel.h"
#include "print/PrinterDevice.h"
#include "print/QslLabels.h"
#include "review/EditScreen.h"
#include "logging/Notepad.h"
#include "review/SearchScan.h"
#include "review/Views.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/Video.h"

namespace {

constexpr int kF1Key = 59;

std::string Header(const std::vector<SearchPattern>& patterns) {
  std::string text = " Logbook SEARCH for {" + patterns[0].text + "} in " +
                     patterns[0].item.name + " Field";
  if (patterns.size() > 1)
    text += " AND {" + patterns[1].text + "} in " + patterns[1].item.name + " Field";
  return text;
}

// Opens the output of the matches; false when the label options were left with Esc.
bool OpenOutput(const SearchRun& run) {
  if (run.output == SearchOutput::QslLabels) {
    LabelOptions();
    return !Program().abortFlag;
  }
  if (run.output == SearchOutput::Screen) {
    ClearScreen(Attrs().normal);
    ScreenDeviceLocate(1, 1);
    ScreenDevicePrint(Header(run.patterns));
  } else if (run.output == SearchOutput::Printer) {
    PrintChannelWrite(Header(run.patterns) + kPrinterLineEnd);
  }
  return true;
}

// Opens one of the logbooks of an all-logbooks search as the logbook in use; false for a
// file whose length is not a whole number of records.
bool OpenSourceLogbook(const std::string& file) {
  platform::FileOpen(kLogChannel, file, platform::FileMode::Random, kRecordLength);
  int64_t length = platform::FileLength(kLogChannel);
  if (length % kRecordLength != 0) return false;
  Log().count = static_cast<int16_t>(std::min<int64_t>(length / kRecordLength, 32767));
  // Its notepads come from its own notepad file; none is created where there is none.
  std::string note = file.substr(0, file.size() - 4) + ".NOT";
  if (platform::PathKindOf(note) == platform::PathKind::File) {
    platform::FileOpen(kNotepadChannel, note, platform::FileMode::Random, kNoteLength);
  } else {
    platform::FileClose(kNotepadChannel);
  }
  return true;
}

// Keeps the loaded logbook's count and sorted flag, which a search of every logbook changes
// for each one it opens, and puts them back however the scan ends: a printer fault on its
// way to the error trap must not leave the next saved QSO a wrong record number.
class LoadedLogbookKept {
 public:
  LoadedLogbookKept() : count_(Log().count), sorted_(Log().sorted) {}
  LoadedLogbookKept(const LoadedLogbookKept&) = delete;
  LoadedLogbookKept& operator=(const LoadedLogbookKept&) = delete;
  ~LoadedLogbookKept() {
    PutBack();
    Paging().searchAllLogbooks = false;
  }
  void PutBack() const {
    Log().count = count_;
    Log().sorted = sorted_;
  }

 private:
  int16_t count_;
  bool sorted_;
};

bool IsSearchFile(const SearchRun& run, const std::string& file) {
  return run.output == SearchOutput::DiskFile &&
         platform::ResolvePath(file) == platform::ResolvePath(run.file.name + ".LOG");
}

// False when the abort flag ended the search.
bool ScanLogbooks(SearchRun& run) {
  if (!run.allLogbooks) return ScanLogbook(run);
  Log().sorted = false;
  for (const std::string& file : platform::FindFiles("*.LOG")) {
    if (IsSearchFile(run, file)) continue;   // the matches being written are not searched
    PrintAt("    " + file, 2, 2, Attrs().normal);
    if (!OpenSourceLogbook(file)) continue;
    if (!ScanLogbook(run)) return false;
  }
  return true;
}

std::string Signed(int value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }

void EndOfSearch(const SearchRun& run) {
  FillBar(1, 80, 25, 25);
  platform::Tone(900, 1);
  PrintAt("End of search (" + Signed(run.matches) + " entries matched )", 25, 2,
          Attrs().highlight);
  PrintAt((run.allLogbooks ? std::string(11, ' ') : std::string("<F1> = Edit")) +
              "   ...Hit any key for menu",
          25, 43, Attrs().highlight);
  int current = 0;
  int key = 0;
  int wrap = 0;
  WaitNavKey(0, 1, 1, current, key, wrap);
  if (key != kF1Key || run.allLogbooks) return;
  if (run.matches == 1) {
    EditEntry(run.lastMatch);
  } else if (run.matches > 1) {
    ChooseAndEdit(run.lastMatch);
  } else {
    EditByPattern("");
  }
}

}  // namespace

SearchOptions& SearchOpts() {
  static SearchOptions options;
  return options;
}

void Search() {
  if (Log().count <= 0) return;
  Program().screen = CurrentScreen::Search;
  Program().abortFlag = false;
  LogbookFrame(true);

  SearchRun run;
  SearchFileKept searchFile;
  if (!ChooseSearchOutput(run.output)) return;
  run.allLogbooks = SearchOpts().allLogbooks;
  if (run.output == SearchOutput::DiskFile) {
    if (!OpenSearchFile(run.file)) return;
    run.matches = run.file.records;
  }
  std::vector<SearchItem> items = FieldMenu(false);
  if (items.empty()) {
    CloseSearchFile();
    return;
  }
  for (const SearchItem& item : items) run.patterns.push_back({item, ""});
  if (!AskSearchPatterns(run.patterns)) {
    CloseSearchFile();
    return;
  }

  PrintChannelRun printer;
  if (!OpenOutput(run)) return;
  Paging() = PagingState();
  LoadedLogbookKept loaded;
  Paging().searchAllLogbooks = run.allLogbooks;
  bool finished = ScanLogbooks(run);
  loaded.PutBack();
  CloseSearchFile();
  PrintChannelFinish();
  if (finished) EndOfSearch(run);
}
