// SPDX-License-Identifier: MIT
// The logging screen's costs: the duplicate check over a full index of 32,766 entries, saving
// a QSO with its sync to disk, and a keystroke through to the repainted screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "state/ProgramState.h"
#include "logging/DupeCheck.h"
#include "logging/LoggingRedraw.h"
#include "logging/LoggingScreen.h"
#include "logging/LoggingState.h"
#include "logging/SaveQso.h"
#include "logstore/LogStore.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "screen/FieldEditor.h"
#include "BenchSupport.h"

namespace {

constexpr int kQsos = 32766;

std::string CallFor(int i) {
  return "K" + std::to_string(i % 10) + std::string(1, 'A' + i % 26) +
         std::string(1, 'A' + (i / 26) % 26) + std::string(1, 'A' + (i / 676) % 26);
}

std::vector<IndexEntry> FullIndex() {
  static const char kBands[] = {'E', 'C', 'G', 'B', 'K'};
  static const char* const kClasses[] = {"CW", "Ph", "RT", "FS", "??"};
  std::vector<IndexEntry> index(kQsos + 1);
  for (int i = 1; i <= kQsos; ++i) {
    index[i].callsign = FitField(CallFor(i), 12);
    index[i].band = kBands[i % 5];
    index[i].modeClass = kClasses[(i / 5) % 5];
  }
  return index;
}

// A station never worked: the whole index is searched.
void BM_DupeCheckMiss(benchmark::State& state) {
  std::vector<IndexEntry> index = FullIndex();
  bool perBand = state.range(0) != 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindEarlierQso(index, kQsos, "VE3ZZZ", perBand, 'E', "CW    "));
  }
}
BENCHMARK(BM_DupeCheckMiss)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The station of the very first QSO: found last, after every other entry.
void BM_DupeCheckOldestHit(benchmark::State& state) {
  std::vector<IndexEntry> index = FullIndex();
  const std::string call = index[1].callsign;
  const bool perBand = state.range(0) != 0;
  if (FindEarlierQso(index, kQsos, call, perBand, index[1].band, index[1].modeClass) != 1) {
    state.SkipWithError("the oldest QSO was not the one found");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        FindEarlierQso(index, kQsos, call, perBand, index[1].band, index[1].modeClass));
  }
}
BENCHMARK(BM_DupeCheckOldestHit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PartialCallCheck(benchmark::State& state) {
  std::vector<IndexEntry> index = FullIndex();
  for (auto _ : state) benchmark::DoNotOptimize(PartialCallMatches(index, kQsos, "ZZ", 14));
}
BENCHMARK(BM_PartialCallCheck)->Unit(benchmark::kMicrosecond);

// A temporary directory with a logbook of the given size, loaded and open.
void PrepareLogbook(int qsos) {
  EnterBenchDirectory("benchlog");
  platform::FileCloseAll();
  {
    std::ofstream out("BENCH.LOG", std::ios::binary | std::ios::trunc);
    for (int i = 1; i <= qsos; ++i) {
      LogRecord rec;
      rec.callsign = FitField(CallFor(i), 12);
      rec.frequency = FitField("14.025", 9);
      rec.mode = FitField("CW", 4);
      out << EncodeRecord(rec);
    }
  }
  Program() = ProgramState();
  Log() = LogStore();
  Logging() = LoggingState();
  Program().logbookName = "BENCH";
  Log().lastLoadedName = "BENCH";
  Program().autoEntry = true;
  ResetEntryRecord();
  Log().buffers[kEntryBuffer].frequency = FitField("14.025", 9);
  OpenLogFiles();
  RebuildIndex(false);
}

// F1: times, band check, the record written and synced, files reopened, the screen redrawn.
void BM_SaveQsoWithSync(benchmark::State& state) {
  platform::headless::Reset();
  PrepareLogbook(1000);
  int saved = 0;
  for (auto _ : state) {
    Log().buffers[kEntryBuffer].callsign = FitField("W1AW", 12);
    SaveQso();
    if (++saved == 20000) {
      state.PauseTiming();
      PrepareLogbook(1000);
      saved = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_SaveQsoWithSync)->Unit(benchmark::kMicrosecond);

// The whole logging screen painted afresh: what any key that redraws costs at most.
void BM_LoggingScreenRepaint(benchmark::State& state) {
  platform::headless::Reset();
  PrepareLogbook(0);
  Logging().lastStation = "W1AW";
  Logging().lastStationFreq = "14.025";
  for (auto _ : state) RedrawLoggingScreen();
}
BENCHMARK(BM_LoggingScreenRepaint)->Unit(benchmark::kMicrosecond);

// One typed character in the callsign field, through the field editor's repaint.
void BM_KeystrokeInCallsignField(benchmark::State& state) {
  platform::headless::Reset();
  PrepareLogbook(0);
  RedrawLoggingScreen();
  for (auto _ : state) {
    platform::headless::PushText("W");
    platform::headless::PushEnter();
    std::string text(12, ' ');
    int col = 14;
    Editor().FieldNo = 1;
    EditField(2, col, text);
  }
}
BENCHMARK(BM_KeystrokeInCallsignField)->Unit(benchmark::kMicrosecond);

// The heaviest key of the screen: Enter after a new callsign over a full log runs the
// duplicate check and repaints (the script also opens and leaves the screen).
void BM_CallsignEnterOnFullLog(benchmark::State& state) {
  platform::headless::Reset();
  PrepareLogbook(kQsos);
  for (auto _ : state) {
    Logging().keepEntry = false;
    platform::headless::PushText("ve3zzz");
    platform::headless::PushEnter();
    platform::headless::PushEsc();
    LoggingScreen();
  }
}
BENCHMARK(BM_CallsignEnterOnFullLog)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
