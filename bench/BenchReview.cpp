// SPDX-License-Identifier: MIT
// The review operations on a logbook of 32,766 QSOs: the compaction after one deletion
// (goal: under 200 ms) and one page step of the detail view near the end of the log.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "state/ProgramState.h"
#include "logstore/LogStore.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/KeyCodes.h"
#include "review/Views.h"
#include "BenchSupport.h"

namespace {

constexpr int kQsos = 32766;

std::string LogBytes() {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(kQsos) * kRecordLength);
  for (int i = 0; i < kQsos; ++i) {
    LogRecord rec;
    rec.callsign = FitField("K" + std::to_string(i % 10) + std::string(1, 'A' + i % 26) +
                                std::string(1, 'A' + (i / 26) % 26) + "X",
                            12);
    rec.frequency = FitField("14.025", 9);
    rec.mode = FitField("CW", 4);
    rec.startTime = 43831.5 + i / 100.0;
    rec.endTime = rec.startTime + 0.003;
    rec.notepad = i % 50 == 0 ? i / 50 + 1 : 0;
    bytes += EncodeRecord(rec);
  }
  return bytes;
}

// The logbook's bytes, made once; the first call moves into the temporary directory.
const std::string& Logbook() {
  EnterBenchDirectory("benchreview");
  static std::string bytes = LogBytes();
  return bytes;
}

void LoadLogbook() {
  const std::string& bytes = Logbook();   // first: moves into the temporary directory
  std::ofstream("BENCH.NOT", std::ios::binary) << std::string(480 * 700, 'n');
  OpenBenchLogbook(bytes);
}

void BM_CompactAfterOneDeletion(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    LoadLogbook();
    Log().index[kQsos / 2].editMark = '*';
    state.ResumeTiming();
    CompactLog();
  }
  state.counters["records"] = kQsos;
}
BENCHMARK(BM_CompactAfterOneDeletion)->Unit(benchmark::kMillisecond);

// One page of five entries near the end of the log, read and shown, then PgDn.
void BM_DetailPageStepNearEnd(benchmark::State& state) {
  LoadLogbook();
  for (auto _ : state) {
    state.PauseTiming();
    platform::headless::Reset();
    platform::headless::PushWaitMs(30);
    platform::headless::PushExtended(platform::kScanPgDn);
    Program().abortFlag = false;
    Program().screen = CurrentScreen::MainMenu;
    bool first = true;
    int position = kQsos - 12;
    state.ResumeTiming();
    for (int shown = 0; shown < 5; ++shown) {
      ReadEntry(position);
      OutputEntry(OutputKind::Screen, position, true, first);
      position += 1;
    }
    benchmark::DoNotOptimize(position);
  }
}
BENCHMARK(BM_DetailPageStepNearEnd)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
