// SPDX-License-Identifier: MIT
// The group network against its goals, on a mosquitto of the benchmark's own: a position that
// joins a group of 4 x 8,000 QSOs has them merged within 2 s; a QSO saved by one position is in
// another's duplicate check within 200 ms. Skipped without mosquitto.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "BenchSupport.h"
#include "logstore/DateTime.h"
#include "logstore/GroupLog.h"
#include "logstore/LogRecord.h"
#include "network/NetworkLink.h"
#include "platform/Mqtt.h"
#include "support/MosquittoBroker.h"

namespace {

// Times two paths through the group network on a local broker: joining a group whose log is
// already there, and one new QSO travelling from another client to the duplicate check. Plain
// MqttClient objects play the other positions and publish encoded records, while the link being
// timed is started by NetworkStartWith. Both loops call ServiceNetwork until the data shows up,
// set the iteration time by hand, and end with an error if a deadline passes.
constexpr int kPositions = 4;
constexpr int kQsosEach = 8000;

// The callsign joins position and number, so position 3 and number 17 give K3X17 and no two
// records of a group share a call. The start time is n seconds into the day.
std::string Record(int position, int n) {
  LogRecord rec;
  SetFieldText(rec, kCallsign, "K" + std::to_string(position) + "X" + std::to_string(n));
  SetFieldText(rec, kFrequency, "14.025");
  SetFieldText(rec, kMode, "CW");
  rec.startTime = rec.endTime = DateSerial(2026, 12, 20) + n / 86400.0;
  return EncodeRecord(rec);
}

// A successful Start does not yet mean a connection, so this looks every 10 ms, up to 500 times or
// about 5 s, and returns the state found at the end.
bool Connect(platform::MqttClient& client, int port, const std::string& id) {
  platform::MqttSettings settings;
  settings.host = "127.0.0.1";
  settings.port = port;
  settings.clientId = id;
  std::string error;
  if (!client.Start(settings, error)) return false;
  for (int i = 0; i < 500 && !client.Connected(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return client.Connected();
}

void BM_JoinAGroupOf4x8000(benchmark::State& state) {
  // Declared before the client and so destroyed after it, on the early returns too.
  MosquittoBroker broker;
  if (!broker.Start()) return state.SkipWithError("mosquitto is not installed or did not start");
  platform::MqttClient others;
  if (!Connect(others, broker.Port(), "bench-others")) return state.SkipWithError("no connection");
  for (int p = 1; p <= kPositions; ++p)
    for (int n = 1; n <= kQsosEach; ++n)
      others.Publish("logwbl/FD/qso/P" + std::to_string(p) + "/" + std::to_string(n), Record(p, n), true);
  std::this_thread::sleep_for(std::chrono::seconds(2));   // the broker holds them all
  EnterBenchDirectory("logwbl-bench-network");
  OpenBenchLogbook("");
  for (auto _ : state) {
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    if (!NetworkStartWith(broker.Url("FD"), "JOINER", error)) return state.SkipWithError(error.c_str());
    // The loop does not sleep, so no polling step is added to the time. The 20 s limit only stops
    // a hung run and is not the goal.
    while (Group().qsos < static_cast<size_t>(kPositions * kQsosEach)) {
      ServiceNetwork();
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20))
        return state.SkipWithError("the group's log did not arrive");
    }
    // Taken before NetworkStop, so leaving the group is not counted.
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    NetworkStop();
  }
}
BENCHMARK(BM_JoinAGroupOf4x8000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_QsoReachesAnotherPositionsDupeCheck(benchmark::State& state) {
  MosquittoBroker broker;
  if (!broker.Start()) return state.SkipWithError("mosquitto is not installed or did not start");
  platform::MqttClient other;
  if (!Connect(other, broker.Port(), "bench-other")) return state.SkipWithError("no connection");
  EnterBenchDirectory("logwbl-bench-network");
  OpenBenchLogbook("");
  std::string error;
  // Started once, outside the loop, so the passes time delivery over a running link and not the
  // joining.
  if (!NetworkStartWith(broker.Url("FD"), "HERE", error)) return state.SkipWithError(error.c_str());
  int n = 0;
  for (auto _ : state) {
    ++n;
    // Has to match the call that Record(1, n) builds, K1X7 for 7. A new number each pass keeps the
    // search from finding an earlier pass's QSO at once.
    const std::string call = "K1X" + std::to_string(n);
    const auto start = std::chrono::steady_clock::now();
    other.Publish("logwbl/FD/qso/P1/" + std::to_string(n), Record(1, n), true);
    while (FindGroupQso(call, false, 'Z', "").qso == nullptr) {
      ServiceNetwork();
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5))
        return state.SkipWithError("the QSO did not arrive");
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  NetworkStop();
}
BENCHMARK(BM_QsoReachesAnotherPositionsDupeCheck)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
