// SPDX-License-Identifier: MIT
// The sort on a logbook of 32,766 QSOs: the sort by CALLSIGN with its key pass, heap sort,
// .IDX write and index pass (goal: under 100 ms), and the permanent save from the backup.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "state/ProgramState.h"
#include "logging/ClockRefresh.h"
#include "logstore/LogStore.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "review/Sort.h"
#include "BenchSupport.h"

namespace {

constexpr int kQsos = 32766;

// Callsigns in no useful order: a simple generator over prefixes, digits and suffixes.
std::string LogBytes() {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(kQsos) * kRecordLength);
  uint32_t seed = 2024;
  for (int i = 0; i < kQsos; ++i) {
    seed = seed * 1103515245u + 12345u;
    const uint32_t r = seed >> 8;
    std::string call = std::string(1, "KNWAVGJ"[r % 7]) + std::string(1, 'A' + (r / 7) % 26) +
                       std::to_string((r / 182) % 10) + std::string(1, 'A' + (r / 1820) % 26) +
                       std::string(1, 'A' + (r / 47320) % 26);
    LogRecord rec;
    rec.callsign = FitField(call, 12);
    rec.frequency = FitField("14.025", 9);
    rec.mode = FitField("CW", 4);
    rec.startTime = 43831.5 + i / 100.0;
    rec.endTime = rec.startTime + 0.003;
    bytes += EncodeRecord(rec);
  }
  return bytes;
}

const std::string& Logbook() {
  EnterBenchDirectory("benchsort");
  static std::string bytes = LogBytes();
  return bytes;
}

void LoadLogbook() {
  const std::string& bytes = Logbook();   // first: moves into the temporary directory
  OpenBenchLogbook(bytes);
  platform::headless::Reset();
}

// The progress panel is drawn as on the screen.
SortProgress ShownProgress() {
  SortProgress progress;
  progress.shown = true;
  progress.start = LocalNowDateTime();
  return progress;
}

void BM_SortByCallsign(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    LoadLogbook();
    SortProgress progress = ShownProgress();
    state.ResumeTiming();
    SortEntries(1, "CALLSIGN", progress);
  }
  state.counters["records"] = kQsos;
}
BENCHMARK(BM_SortByCallsign)->Unit(benchmark::kMillisecond);

void BM_PermanentSave(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    LoadLogbook();
    SortProgress progress = ShownProgress();
    SortEntries(1, "CALLSIGN", progress);
    state.ResumeTiming();
    if (!SaveSortedLog(progress)) state.SkipWithError("the save failed");
  }
  state.counters["records"] = kQsos;
}
BENCHMARK(BM_PermanentSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
