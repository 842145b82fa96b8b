// SPDX-License-Identifier: MIT
// The awards against their goals: the standings of a full logbook (32,766 QSOs) in under
// 30 ms of CPU; the new-one mark of a call and the MASTER.SCP look-up each well under 0.2 ms,
// so neither slows a keystroke. Uses the shipped PREFIX.LIB and DXCC.LIB and Debian's
// MASTER.SCP.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "BenchSupport.h"
#include "awards/NewOneMark.h"
#include "awards/Standings.h"
#include "dxdata/DxccTable.h"
#include "dxdata/MasterScp.h"
#include "dxdata/PrefixIndex.h"
#include "logstore/LogRecord.h"
#include "platform/Headless.h"

namespace {

constexpr int kQsos = 32766;

// A log of many entities: calls from a spread of prefixes, bands, modes and QSL statuses.
std::string FullLog() {
  static const char* const kPrefixes[] = {"K", "W", "N", "VE", "G", "DL", "F", "I", "EA", "JA",
                                          "VK", "ZL", "PY", "LU", "ZS", "UA", "UA9", "KH6",
                                          "KL7", "VP2E", "OH", "SM", "LA", "OZ", "SP", "OK",
                                          "HA", "YO", "LZ", "SV", "4X", "A6", "VU", "BY", "HL"};
  static const char* const kFrequencies[] = {"1.830", "3.525", "7.025", "10.120", "14.025",
                                             "18.080", "21.074", "24.950", "28.400", "50.125"};
  static const char* const kModes[] = {"CW", "SSB", "FT8", "RTTY"};
  static const char kStatus[] = {' ', 'S', 'R', 'X'};
  std::string bytes;
  for (int i = 0; i < kQsos; ++i) {
    LogRecord rec;
    const std::string prefix = kPrefixes[i % (sizeof kPrefixes / sizeof *kPrefixes)];
    // Nearly every QSO a station of its own, the worst case for the entity look-ups.
    SetFieldText(rec, kCallsign, prefix + std::to_string(i % 10) + char('A' + i / 26 % 26) +
                                     char('A' + i % 26) + char('A' + i / 676 % 26));
    SetFieldText(rec, kFrequency, kFrequencies[(i / 7) % 10]);
    SetFieldText(rec, kMode, kModes[(i / 3) % 4]);
    SetFieldText(rec, kState, prefix == "W" ? "CA" : "");
    rec.qslStatus = std::string(1, kStatus[(i / 5) % 4]);
    rec.startTime = 45000 + i / 100.0;
    bytes += EncodeRecord(rec);
  }
  return bytes;
}

void LoadReferenceData() {
  if (PrefixIndex().keys.empty()) LoadPrefixIndex();
  if (!DxccTable().loaded) LoadDxccTable();
  if (!DxccTable().loaded) std::abort();   // the shipped DXCC.LIB was not found
}

void BM_StandingsOfFullLog(benchmark::State& state) {
  LoadReferenceData();
  const std::string bytes = FullLog();
  for (auto _ : state) {
    Standings standings = StandingsOfBytes(bytes, DxccTable());
    benchmark::DoNotOptimize(standings.dxcc.marks.size());
  }
  state.counters["entities"] = static_cast<double>(StandingsOfBytes(bytes, DxccTable()).dxcc.Worked());
}
BENCHMARK(BM_StandingsOfFullLog)->Unit(benchmark::kMillisecond);

// A keystroke's mark: the standings of the loaded log are kept, so the mark is the entity
// look-up and one map search.
void BM_NewOneMark(benchmark::State& state) {
  platform::headless::Reset();
  LoadReferenceData();
  EnterBenchDirectory("bench-awards");
  OpenBenchLogbook(FullLog());
  benchmark::DoNotOptimize(LoggedStandings().qsos);
  const char* const calls[] = {"VP2EAB", "K1ABC/KH6", "JA1XYZ", "3D2CR", "ZZ9ZZ"};
  size_t n = 0;
  for (auto _ : state) {
    std::string mark = LoggedNewOneMark(calls[n++ % 5], "14.025", "CW");
    benchmark::DoNotOptimize(mark.data());
  }
}
BENCHMARK(BM_NewOneMark)->Unit(benchmark::kMicrosecond);

// The partial-call look-up in MASTER.SCP: a common pattern stops early, a rare one searches
// the whole list.
void BM_ScpLookup(benchmark::State& state) {
  if (MasterScp().count == 0) LoadMasterScp();
  if (MasterScp().count == 0) {
    state.SkipWithError("MASTER.SCP not found");
    return;
  }
  const std::string pattern = state.range(0) == 0 ? "K1" : "QXZ";
  for (auto _ : state) {
    std::vector<std::string> found = ScpMatches(MasterScp(), pattern, 14, {});
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["calls"] = MasterScp().count;
}
BENCHMARK(BM_ScpLookup)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
