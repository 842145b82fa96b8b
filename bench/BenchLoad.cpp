// SPDX-License-Identifier: MIT
// Loading a logbook of 32,766 QSOs through the real load path (prompt skipped, load screen,
// index pass from blocks of records) on the headless backend, against merely reading the
// whole file; peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "state/ProgramState.h"
#include "logstore/LogStore.h"
#include "openlogbook/OpenLogbook.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "BenchSupport.h"

namespace {

constexpr int kQsos = 32766;

long PeakKilobytes();

// The peak before any logbook work: what the process needs anyway.
const long kStartPeak = PeakKilobytes();

// A logbook in a temporary directory, made once for all runs.
const std::string& BenchDirectory() {
  static std::string dir = [] {
    std::string made = EnterBenchDirectory("benchload").string();
    // Written record by record, so the set-up adds nothing to the peak memory.
    std::ofstream out("BENCH.LOG", std::ios::binary);
    static const char* const kModes[] = {"CW", "USB", "LSB", "RTTY", "FM"};
    static const char* const kFreqs[] = {"14.025", "14.250", "7.180", "21.085", "146.520"};
    for (int i = 0; i < kQsos; ++i) {
      LogRecord rec;
      rec.callsign = FitField("K" + std::to_string(i % 10) + std::string(1, 'A' + i % 26) +
                                  std::string(1, 'A' + (i / 26) % 26) + "X",
                              12);
      rec.frequency = FitField(kFreqs[i % 5], 9);
      rec.mode = FitField(kModes[i % 5], 4);
      rec.startTime = 43831.5 + i / 100.0;
      rec.endTime = rec.startTime + 0.003;
      rec.notepad = i % 50 == 0 ? i / 50 + 1 : 0;
      out << EncodeRecord(rec);
    }
    return made;
  }();
  return dir;
}

long PeakKilobytes() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return use.ru_maxrss;
}

void LoadOnce(bool contest) {
  platform::headless::Reset();
  platform::FileCloseAll();
  Log() = LogStore{};
  Program().contestMode = contest;
  Program().logbookName = "BENCH";
  int count = OpenOrLoad(true);
  if (count != kQsos) std::abort();
}

void BM_LoadLogbook(benchmark::State& state) {
  BenchDirectory();
  for (auto _ : state) LoadOnce(false);
  state.counters["peak_MB"] = PeakKilobytes() / 1024.0;
}
BENCHMARK(BM_LoadLogbook)->Unit(benchmark::kMillisecond);

void BM_LoadLogbookContestMode(benchmark::State& state) {
  BenchDirectory();
  for (auto _ : state) LoadOnce(true);
  state.counters["peak_MB"] = PeakKilobytes() / 1024.0;
}
BENCHMARK(BM_LoadLogbookContestMode)->Unit(benchmark::kMillisecond);

// Last, so that the peaks above are the load's own: this one holds the whole file.
void BM_ReadFileOnly(benchmark::State& state) {
  BenchDirectory();
  for (auto _ : state) {
    std::string bytes;
    platform::ReadWholeFile("BENCH.LOG", bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["peak_MB"] = PeakKilobytes() / 1024.0;
  state.counters["start_peak_MB"] = kStartPeak / 1024.0;
}
BENCHMARK(BM_ReadFileOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
