#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Idle CPU of log-wbl on the logging screen with the radio simulator polled once a second,
# measured over 10 s from /proc (goal: < 1 %).
#   bash bench/radio_idle_cpu.sh [path/to/log-wbl] [seconds]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath "${1:-$here/build/log-wbl}")
seconds=${2:-10}
source "$here/tests/e2e/lib.sh" "$bin"
source "$here/tests/e2e/radio_lib.sh"

dir=$(e2e_tmpdir)
radio_start "$dir" 9
e2e_start_at_main_menu "$dir"
e2e_open_logging
e2e_wait_for " TS-850S CONTROLS "

pid=$(e2e_pid)
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
commands() { sed -n 's/^COMMANDS=//p' "$dir/rig.state"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
c0=$(commands)
s0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks)
c1=$(commands)
s1=$(date +%s.%N)
awk -v t="$((t1 - t0))" -v hz="$hz" -v s0="$s0" -v s1="$s1" -v polls="$(((c1 - c0) / 2))" \
  'BEGIN { printf "idle CPU on the logging screen, radio polled %d times: %.2f %% over %.1f s (goal < 1 %%)\n", polls, 100 * t / hz / (s1 - s0), s1 - s0 }'
