// SPDX-License-Identifier: MIT
// The scan: each entry's item values are matched against the patterns; a match goes to the
// disk file or through the output routine to the screen, the printer or a label.
#include "review/SearchScan.h"
#include "logstore/LogRecord.h"

#include <cctype>

#include "state/ProgramState.h"
#include "logstore/LogStore.h"
#include "review/Views.h"
#include "screen/Attributes.h"
#include "screen/Video.h"

namespace {

constexpr int kCallsignKind = 1;

// The callsign can come from the log index alone when every item is the callsign.
bool CallsignOnly(const SearchRun& run) {
  if (run.allLogbooks) return false;
  for (const SearchPattern& p : run.patterns)
    if (p.item.kind != kCallsignKind) return false;
  return true;
}

std::string ValueOf(const SearchPattern& p, int position, bool fromIndex) {
  if (fromIndex) {
    int32_t record = RecordNumberFor(position);
    const auto& index = Log().index;
    if (record >= 1 && record < static_cast<int32_t>(index.size()))
      return RightTrim(index[record].callsign);
    return "";
  }
  return SearchFieldValue(p.item.kind, Log().buffers[kWorkBuffer]);
}

bool Matches(const SearchRun& run, int position, bool fromIndex) {
  for (const SearchPattern& p : run.patterns)
    if (!ItemHolds(p.text, ValueOf(p, position, fromIndex), SearchOpts().ignoreCase)) return false;
  return true;
}

OutputKind KindOf(SearchOutput output) {
  switch (output) {
    case SearchOutput::Printer: return OutputKind::Printer;
    case SearchOutput::QslLabels: return OutputKind::QslLabel;
    default: return OutputKind::Screen;
  }
}

}  // namespace

bool ItemHolds(const std::string& pattern, const std::string& value, bool ignoreCase) {
  std::string v = RightTrim(value);
  if (pattern.empty()) return v.empty();
  if (ignoreCase) return UpperCase(v).find(UpperCase(pattern)) != std::string::npos;
  return v.find(pattern) != std::string::npos;
}

bool ScanLogbook(SearchRun& run) {
  const bool fromIndex = CallsignOnly(run);
  for (int position = 1; position <= Log().count; ++position) {
    PrintAt(" SEARCHING ", 25, 70, Attrs().blinkNormal);
    if (!fromIndex) {
      ReadEntry(position);
      if (Program().abortFlag) return false;
    }
    if (!Matches(run, position, fromIndex)) continue;
    run.matches += 1;
    run.lastMatch = position;
    if (fromIndex) {
      ReadEntry(position);
      if (Program().abortFlag) return false;
    }
    if (run.output == SearchOutput::DiskFile) {
      WriteSearchMatch(run.file, run.matches);
      continue;
    }
    int shown = position;
    OutputEntry(KindOf(run.output), shown, true, run.first);
    if (Program().abortFlag) return false;
    if (run.output == SearchOutput::Screen && shown < run.lastMatch - 2) {
      // A paging key went back: this logbook is searched again from its first entry.
      position = 0;
      run.matches = 0;
    }
  }
  return true;
}
