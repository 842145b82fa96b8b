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
    // Index entry n is entry n as shown: in sorted order while the sorted view is on, so it
    // is found by the position, never by the record number.
    const auto& index = Log().index;
    if (position >= 1 && position < static_cast<int>(index.size()))
      return RightTrim(index[position].callsign);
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
    if (run.output != SearchOutput::Screen) continue;
    if (shown < run.lastMatch - 2) {
      // A paging key went back: this logbook is searched again from its first entry.
      position = 0;
      run.matches = 0;
    } else if (shown > position) {
      // <End> moved on towards the last page: the scan goes on after the new position.
      // A position moved back by less than that goes on where it was, so no entry is
      // matched twice.
      position = shown;
    }
  }
  return true;
}
