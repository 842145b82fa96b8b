// SPDX-License-Identifier: MIT
// A full 80 x 25 repaint through the terminal renderer, and a repaint of one changed row,
// written to /dev/null as an xterm-256color terminal.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include "platform/Video.h"
#include "platform/terminal/TerminalState.h"

namespace {

// Each cell's character and attribute depend on the seed, so two neighbouring seeds differ in
// every cell. Characters stay within 0x20 to 0xFF: row 1, column 0 with seed 0 gives 0x20 + 80 =
// 0x70 and attribute 1.
void FillScreen(int seed) {
  platform::VideoMemory& v = platform::Video();
  for (int r = 0; r < platform::kScreenRows; ++r)
    for (int c = 0; c < platform::kScreenCols; ++c)
      v.cells[r][c] = {static_cast<uint8_t>(0x20 + (r * 80 + c + seed) % 224),
                       static_cast<uint8_t>((r + c + seed) & 0xFF)};
}

bool OpenRenderer() {
  // Shared by the three benchmarks, so the terminal is opened once; a failed open leaves it false
  // and the next benchmark tries again.
  static bool open = false;
  if (open) return true;
  setenv("LINES", "25", 1);
  setenv("COLUMNS", "80", 1);
  FILE* out = std::fopen("/dev/null", "w");
  FILE* in = std::fopen("/dev/null", "r");
  open = out && in && platform::terminal::ScreenOpen(out, in, "xterm-256color");
  return open;
}

void BM_FullRepaint(benchmark::State& state) {
  if (!OpenRenderer()) {
    state.SkipWithError("no terminal description for xterm-256color");
    return;
  }
  int seed = 0;
  for (auto _ : state) {
    // The fill runs inside the timed loop, so its cost is part of the result.
    FillScreen(seed++);
    platform::terminal::ScreenRender(true);
  }
  state.SetItemsProcessed(state.iterations() * platform::kScreenRows * platform::kScreenCols);
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

void BM_OneRowChanged(benchmark::State& state) {
  if (!OpenRenderer()) {
    state.SkipWithError("no terminal description for xterm-256color");
    return;
  }
  FillScreen(0);
  // Draws the starting picture untimed, so that the first timed pass differs from it in row 12
  // only.
  platform::terminal::ScreenRender(true);
  int n = 0;
  for (auto _ : state) {
    platform::Cell* row = platform::Video().cells[12];
    // Only characters change, attributes stay. With n one higher, each column moves on a letter
    // (column 0 shows A, then B, and A again after 26 passes), so the whole row differs every
    // time.
    for (int c = 0; c < platform::kScreenCols; ++c) row[c].ch = static_cast<uint8_t>('A' + (n + c) % 26);
    ++n;
    platform::terminal::ScreenRender(false);
  }
}
BENCHMARK(BM_OneRowChanged)->Unit(benchmark::kMicrosecond);

void BM_NothingChanged(benchmark::State& state) {
  if (!OpenRenderer()) {
    state.SkipWithError("no terminal description for xterm-256color");
    return;
  }
  FillScreen(0);
  platform::terminal::ScreenRender(true);
  for (auto _ : state) platform::terminal::ScreenRender(false);
}
BENCHMARK(BM_NothingChanged)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
