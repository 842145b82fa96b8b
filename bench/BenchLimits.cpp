// SPDX-License-Identifier: MIT
// A logbook at the largest size it can be loaded with, 32,766 QSOs with as many distinct
// callsigns, through each operation that reads all of it: the load, the duplicate check,
// the sort, a search to a disk file, the ADIF export and the feed of dupe-wbl. Each run
// checks that every QSO went through, so no fixed limit below the file formats' own hides.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "adif/ExportAdif.h"
#include "core/ContestHandOff.h"
#include "state/ProgramState.h"
#include "dupe/DupeSheet.h"
#include "dupe/DupeStart.h"
#include "logging/DupeCheck.h"
#include "logstore/LogStore.h"
#include "openlogbook/OpenSteps.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/KeyCodes.h"
#include "review/Search.h"
#include "review/Sort.h"
#include "setup/ContestFile.h"

namespace {

namespace hl = platform::headless;

constexpr int kQsos = 32766;

std::string Call(int i) { return "W" + std::to_string(100000 + i); }   // every call distinct

// A temporary directory for the runs, removed at the end.
struct BenchDirectory {
  std::filesystem::path path;
  BenchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "benchlimits-XXXXXX").string();
    path = mkdtemp(pattern.data());
    std::filesystem::current_path(path);
  }
  ~BenchDirectory() {
    platform::FileCloseAll();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(path);
  }
};

// The logbook in the temporary directory, made once for all runs.
const std::string& LogbookBytes() {
  static BenchDirectory directory;
  static const std::string bytes = [] {
    static const char* const kModes[] = {"CW", "USB", "LSB", "RTTY", "FM"};
    static const char* const kFreqs[] = {"14.025", "14.250", "7.180", "21.085", "146.520",
                                         "3.520", "28.400", "1.830"};
    std::string log;
    log.reserve(static_cast<size_t>(kQsos) * kRecordLength);
    for (int i = 1; i <= kQsos; ++i) {
      LogRecord rec;
      rec.callsign = FitField(Call(i), 12);
      rec.frequency = FitField(kFreqs[i % 8], 9);
      rec.mode = FitField(kModes[i % 5], 4);
      rec.reportSent = FitField("599", 10);
      rec.reportRcvd = FitField("599", 10);
      rec.startTime = 46376 + i / 1440.0;
      rec.endTime = rec.startTime + 0.003;
      log += EncodeRecord(rec);
    }
    std::ofstream("LIMITS.LOG", std::ios::binary | std::ios::trunc) << log;
    return log;
  }();
  return bytes;
}

// The logbook loaded as the one in use, with the load's own size check.
bool Load() {
  const std::string& bytes = LogbookBytes();
  hl::Reset();
  platform::FileCloseAll();
  Program() = ProgramState();
  Log() = LogStore();
  if (!LogFitsInMemory(static_cast<long long>(bytes.size()))) return false;
  Program().logbookName = "LIMITS";
  Log().lastLoadedName = "LIMITS";
  OpenLogFiles();
  RebuildIndex(false);
  return Log().count == kQsos;
}

void BM_LoadAtTheLimit(benchmark::State& state) {
  for (auto _ : state)
    if (!Load()) state.SkipWithError("the logbook did not load in full");
}
BENCHMARK(BM_LoadAtTheLimit)->Unit(benchmark::kMillisecond);

void BM_DupeCheckAtTheLimit(benchmark::State& state) {
  if (!Load()) return state.SkipWithError("the logbook did not load in full");
  for (auto _ : state) {
    // The last QSO is found; a call not in the log is searched through every entry.
    if (FindEarlierQso(Log().index, kQsos, Call(kQsos), false, ' ', "") != kQsos ||
        FindEarlierQso(Log().index, kQsos, "W1AW", false, ' ', "") != 0)
      state.SkipWithError("the duplicate check missed an entry");
  }
}
BENCHMARK(BM_DupeCheckAtTheLimit)->Unit(benchmark::kMicrosecond);

void BM_SortAtTheLimit(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    if (!Load()) return state.SkipWithError("the logbook did not load in full");
    state.ResumeTiming();
    CheckSortMemory();
    SortProgress quiet;
    SortEntries(1, "CALLSIGN", quiet);
    if (Log().sortIndex.size() != static_cast<size_t>(kQsos))
      state.SkipWithError("the sort left QSOs out");
  }
}
BENCHMARK(BM_SortAtTheLimit)->Unit(benchmark::kMillisecond);

void Key(uint8_t scan) {
  hl::PushWaitMs(300);
  hl::PushExtended(scan);
}
void Text(const std::string& text) {
  hl::PushWaitMs(300);
  hl::PushText(text);
}

void BM_SearchToDiskAtTheLimit(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove("OUT.LOG");
    std::filesystem::remove("OUT.NOT");
    if (!Load()) return state.SkipWithError("the logbook did not load in full");
    SearchOpts() = SearchOptions();
    // The disk file OUT, CALLSIGN, the pattern every call holds, and the end line.
    Key(platform::kScanUp);
    Text("\r");
    Text("OUT\r");
    Text("\r");
    Text("\r");
    Text("W1\r");
    Text("x");
    state.ResumeTiming();
    Search();
    state.PauseTiming();
    platform::FileCloseAll();
    if (std::filesystem::file_size("OUT.LOG") != static_cast<uintmax_t>(kQsos) * kRecordLength)
      state.SkipWithError("the search left matches out");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SearchToDiskAtTheLimit)->Unit(benchmark::kMillisecond);

void BM_ExportAtTheLimit(benchmark::State& state) {
  LogbookBytes();
  for (auto _ : state) {
    const AdifExport result = ExportAdif("LIMITS", false, "20261220 120000");
    if (result.qsos != kQsos) state.SkipWithError("the export left QSOs out");
    benchmark::DoNotOptimize(result.text.size());
  }
}
BENCHMARK(BM_ExportAtTheLimit)->Unit(benchmark::kMillisecond);

// What dupe-wbl does before it prints: the hand-off and contest files read, every QSO of the
// logbook read, the dupe sheets built.
void BM_DupeWblFeedAtTheLimit(benchmark::State& state) {
  LogbookBytes();
  hl::Reset();
  std::ofstream(kHandOffFile, std::ios::binary | std::ios::trunc)
      << HandOffLine("LIMITS", kQsos, "Q9WBL", true);
  WriteContestFile(ContestSettings{});
  for (auto _ : state) {
    const DupeJob job = ReadDupeJob();
    const std::vector<LogRecord> records = ReadDupeLog(job);
    size_t entries = 0;
    for (const DupeSheet& sheet : BuildDupeSheets(records, job.contest.separateDupeSheets))
      entries += sheet.entries.size();
    if (records.size() != static_cast<size_t>(kQsos) || entries != static_cast<size_t>(kQsos))
      state.SkipWithError("dupe-wbl left QSOs out");
  }
}
BENCHMARK(BM_DupeWblFeedAtTheLimit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
