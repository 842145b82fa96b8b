// SPDX-License-Identifier: MIT
// The radio poll against the radio simulator on a real pty, with the real idle wait: the time
// of one poll (the status and the other VFO, two transactions) is what a key typed during it
// waits at most, once a second.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Clock.h"
#include "radio/RadioLink.h"
#include "radio/RadioState.h"
#include "serial/SerialDriver.h"

namespace {

// The simulator beside this program on a pty of its own, ended with the benchmark.
struct Simulator {
  pid_t pid = -1;
  std::string pty;

  Simulator() {
    char self[PATH_MAX] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return;
    std::string dir = self;
    std::string sim = dir.substr(0, dir.rfind('/')) + "/RadioSim";
    int out[2];
    if (pipe(out) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      execl(sim.c_str(), "RadioSim", "--model", "9", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') pty += c;
    close(out[0]);
  }
  ~Simulator() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

void BM_RadioPollRoundTrip(benchmark::State& state) {
  Simulator sim;
  const std::string& pty = sim.pty;
  if (pty.empty()) {
    state.SkipWithError("RadioSim not found beside the benchmark");
    return;
  }
  setenv("LOGWBL_COM1", pty.c_str(), 1);
  Radio() = RadioState();
  RadioConfigure(1);
  RadioInit();
  if (Radio().modelNumber != 9) {
    state.SkipWithError("the simulator did not identify");
    return;
  }
  int64_t worst = 0;
  for (auto _ : state) {
    int64_t start = platform::MonotonicMs();
    RadioPoll();
    worst = std::max(worst, platform::MonotonicMs() - start);
  }
  state.counters["worst_ms"] = static_cast<double>(worst);
  if (Radio().frequencyText != "14.025.00") state.SkipWithError("the poll read no status");
  ComShutdown();
}
BENCHMARK(BM_RadioPollRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
