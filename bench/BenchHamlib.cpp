// SPDX-License-Identifier: MIT
// The once-a-second poll ("IF" and the other VFO's "FB") over hamlib's dummy rig: the
// translation alone (the port's I/O thread makes it once a second), and the link's round trip
// through the serial driver, answered from the port's latest reading of the rig. The dummy
// rig takes about 20 ms for each call it answers, as a rig on a serial line would.
#include <benchmark/benchmark.h>

#ifdef LOGWBL_HAMLIB
#include <hamlib/rig.h>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include "platform/common/HamlibCat.h"
#include "serial/SerialDriver.h"

namespace {

void BM_PollTranslation(benchmark::State& state) {
  rig_set_debug(RIG_DEBUG_NONE);
  RIG* rig = rig_init(RIG_MODEL_DUMMY);
  rig_open(rig);
  rig_set_cache_timeout_ms(rig, HAMLIB_CACHE_ALL, 0);
  platform::serial::HamlibCat cat(rig);
  for (auto _ : state) {
    benchmark::DoNotOptimize(cat.Answer("IF"));
    benchmark::DoNotOptimize(cat.Answer("FB"));
  }
  rig_close(rig);
  rig_cleanup(rig);
}
BENCHMARK(BM_PollTranslation)->Unit(benchmark::kMicrosecond);

// The reply to one command as the radio link waits for it: written to the port, then looked
// for every 0.1 ms until its ";" has come, or "" after the link's 250 ms.
std::string Transact(int port, const std::string& command) {
  int status = 0;
  ComWrite(port, command, status);
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
  while (std::chrono::steady_clock::now() < until) {
    int at = ComFindChar(port, ';', status);
    if (at >= 2) return ComRead(port, at, status);
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return "";
}

void BM_PollThroughThePort(benchmark::State& state) {
  setenv("LOGWBL_COM1", "hamlib:1", 1);
  int status = 0;
  ComOpen(1, 4800, 0, 2, 8, status);
  // The first reading of the rig is made once the port has opened it.
  std::string first;
  for (int i = 0; i < 20 && status == kComOk && first.empty(); ++i) first = Transact(1, "IF;");
  if (first.empty()) {
    state.SkipWithError("the dummy rig did not answer");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(Transact(1, "IF;"));
    benchmark::DoNotOptimize(Transact(1, "FB;"));
  }
  ComClose(1, status);
}
BENCHMARK(BM_PollThroughThePort)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

#endif

BENCHMARK_MAIN();
