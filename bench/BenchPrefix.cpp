// SPDX-License-Identifier: MIT
// The country data: the PREFIX.LIB index built at every start-up from the shipped file, and
// one F5 lookup of a call whose prefix matches several lines (the file read once for it).
#include <benchmark/benchmark.h>

#include <string>

#include "state/ProgramState.h"
#include "dxdata/DxInfo.h"
#include "dxdata/PrefixIndex.h"
#include "logstore/LogStore.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/Process.h"

namespace {

std::string PrefixFile() {
  std::string path = FindPrefixFile();
  if (path.empty()) std::abort();
  return path;
}

void BM_BuildPrefixIndex(benchmark::State& state) {
  std::string bytes;
  platform::ReadWholeFile(PrefixFile(), bytes);
  PrefixIndexState index;
  for (auto _ : state) {
    BuildPrefixIndex(bytes, index);
    benchmark::DoNotOptimize(index.keys.data());
  }
  state.counters["lines"] = static_cast<double>(index.keys.size());
}
BENCHMARK(BM_BuildPrefixIndex)->Unit(benchmark::kMicrosecond);

void BM_LoadPrefixIndex(benchmark::State& state) {
  const std::string path = PrefixFile();
  for (auto _ : state) LoadPrefixIndexFrom(path);
}
BENCHMARK(BM_LoadPrefixIndex)->Unit(benchmark::kMicrosecond);

void BM_DxInfoLookup(benchmark::State& state) {
  platform::headless::Reset();
  LoadPrefixIndexFrom(PrefixFile());
  for (auto _ : state) {
    LogRecord& entry = Log().buffers[kEntryBuffer];
    entry = LogRecord{};
    entry.callsign = FitField("VP2EAB", 12);
    DxInfo();
    benchmark::DoNotOptimize(entry.country.data());
  }
}
BENCHMARK(BM_DxInfoLookup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
