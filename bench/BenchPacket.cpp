// SPDX-License-Identifier: MIT
// A DX cluster that floods: the spot collector's cost per received kilobyte (spot lines and
// plain node text), the monitor window's printing, and a key answered on the logging screen
// while the TNC port holds a 1 MB burst.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "state/ProgramState.h"
#include "logging/LoggingScreen.h"
#include "logging/LoggingState.h"
#include "logstore/LogStore.h"
#include "packet/CollectSpots.h"
#include "packet/PacketState.h"
#include "packet/TextWindows.h"
#include "packet/TncMonitor.h"
#include "platform/Headless.h"
#include "serial/SerialDriver.h"
#include "setup/Config.h"

namespace {

// A kilobyte of cluster traffic: spot lines of distinct stations with node text between.
std::string ClusterKilobyte(int& serial) {
  std::string text;
  while (text.size() < 1024) {
    std::string call = "K" + std::to_string(serial++ % 100000);
    call.resize(13, ' ');
    text += "DX de W3LPL:     14025.0  " + call + "CQ contest                     2130Z\r\n";
    text += "W3LPL-2 de N0NE >\r\n";
  }
  return text.substr(0, 1024);
}

void BM_CollectSpotsPerKilobyte(benchmark::State& state) {
  Packet() = PacketState();
  int serial = 0;
  std::string kb = ClusterKilobyte(serial);
  std::string plain(1024, 'x');
  const bool spots = state.range(0) == 1;
  for (auto _ : state) {
    if (spots) kb = ClusterKilobyte(serial);
    CollectSpots(spots ? kb : plain);
    benchmark::DoNotOptimize(Packet().spotCount);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1024);
  state.counters["accumulator_bytes"] = static_cast<double>(Packet().accumulator.size());
}
BENCHMARK(BM_CollectSpotsPerKilobyte)->Arg(1)->Arg(0)->ArgName("spot_lines");

void BM_MonitorWindowPrintKilobyte(benchmark::State& state) {
  platform::headless::Reset();
  WinReset();
  SetBellMode(kBellSilent);
  WinDefine(1, 0, 20, 1, 25, 81);
  int serial = 0;
  const std::string kb = ClusterKilobyte(serial);
  for (auto _ : state) WinPrint(1, kb);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1024);
}
BENCHMARK(BM_MonitorWindowPrintKilobyte);

// One pass of the monitor with the port's ring full (what a 1 MB burst leaves waiting): the
// time a key waits at most for the monitor before the screen answers it.
void BM_MonitorPassUnderFlood(benchmark::State& state) {
  setenv("LOGWBL_COM2", "peer:FLOOD", 1);
  ComShutdown();
  platform::headless::PeersClear();
  platform::headless::PeerAdd("FLOOD");
  Packet() = PacketState();
  WinReset();
  Cfg().tncPort = 2;
  Cfg().tncPresent = true;
  TncMonitor();   // opens the port
  int serial = 0;
  std::string burst;
  while (burst.size() < 2048) burst += ClusterKilobyte(serial);
  burst.resize(2048);
  size_t keptMax = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::headless::PeerSend("FLOOD", burst);
    state.ResumeTiming();
    TncMonitor();
    keptMax = std::max(keptMax, Packet().accumulator.size());
  }
  state.counters["accumulator_max_bytes"] = static_cast<double>(keptMax);
  ComShutdown();
  platform::headless::PeersClear();
}
BENCHMARK(BM_MonitorPassUnderFlood);

}  // namespace

BENCHMARK_MAIN();
