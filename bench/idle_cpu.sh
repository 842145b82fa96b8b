#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Idle cost of log-wbl at rest, first at its main menu, then on the logging screen: CPU time
# and wake-ups per second over a span, from /proc (goals: under 0.05 % and at most 2 a second
# with no serial or TNC port open).
#   bash bench/idle_cpu.sh [path/to/log-wbl] [seconds]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath "${1:-$here/build/log-wbl}")
seconds=${2:-10}
source "$here/tests/e2e/lib.sh" "$bin"

dir=$(e2e_tmpdir)
e2e_write_default_config "$dir"
generator="$(dirname "$bin")/GenerateLog"
[ -x "$generator" ] && "$generator" "$dir/SAMPLE.LOG" 250 1 >/dev/null

e2e_start_at_main_menu "$dir"
pid=$(e2e_pid)

# CPU nanoseconds (schedstat, else clock ticks) and voluntary context switches: each sleep
# that ends is one (a write to the terminal may add involuntary ones, which are not wake-ups).
cpu_ns() {
  if [ -r "/proc/$pid/schedstat" ]; then
    awk '{print $1}' "/proc/$pid/schedstat"
  else
    awk -v hz="$(getconf CLK_TCK)" '{printf "%.0f\n", ($14 + $15) * 1e9 / hz}' "/proc/$pid/stat"
  fi
}
switches() {
  awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/status"
}

# measure PLACE - the figures over the span, the program left alone.
measure() {
  local c0 w0 s0 c1 w1 s1
  c0=$(cpu_ns) w0=$(switches) s0=$(date +%s.%N)
  sleep "$seconds"
  c1=$(cpu_ns) w1=$(switches) s1=$(date +%s.%N)
  awk -v place="$1" -v c="$((c1 - c0))" -v w="$((w1 - w0))" -v s0="$s0" -v s1="$s1" 'BEGIN {
    s = s1 - s0
    printf "%-18s %.3f %% CPU  %.1f wake-ups/s  over %.1f s (goals < 0.05 %%, <= 2/s)\n",
           place ":", 100 * c / 1e9 / s, w / s, s }'
}

measure "main menu"
e2e_open_logging
e2e_wait_for "<F1>  = Save QSO"
measure "logging screen"
