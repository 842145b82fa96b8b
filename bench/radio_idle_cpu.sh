#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Idle cost of log-wbl on the logging screen with the radio simulator polled once a second,
# first answering, then silent, and then with hamlib's dummy rig behind rigctld: CPU time and
# wake-ups per second over a span, from /proc (goals: under 0.05 % and at most 4 a second).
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
# CPU nanoseconds of every thread of the process (the ports' I/O threads included).
cpu_ns() {
  if [ -r "/proc/$pid/schedstat" ]; then
    cat /proc/"$pid"/task/*/schedstat | awk '{n += $1} END {printf "%.0f\n", n}'
  else
    awk -v hz="$(getconf CLK_TCK)" '{printf "%.0f\n", ($14 + $15) * 1e9 / hz}' "/proc/$pid/stat"
  fi
}
# Voluntary context switches of the main thread: each sleep of it that ends is one wake-up.
switches() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/task/$pid/status"; }
commands() { sed -n 's/^COMMANDS=//p' "$dir/rig.state"; }

measure() {
  local c0 w0 n0 s0 c1 w1 n1 s1
  c0=$(cpu_ns) w0=$(switches) n0=$(commands) s0=$(date +%s.%N)
  sleep "$seconds"
  c1=$(cpu_ns) w1=$(switches) n1=$(commands) s1=$(date +%s.%N)
  awk -v place="$1" -v c="$((c1 - c0))" -v w="$((w1 - w0))" -v n="$((n1 - n0))" \
    -v s0="$s0" -v s1="$s1" 'BEGIN {
    s = s1 - s0
    printf "%-18s %.3f %% CPU  %.1f wake-ups/s  %d commands  over %.1f s (goals < 0.05 %%, <= 4/s)\n",
           place ":", 100 * c / 1e9 / s, w / s, n, s }'
}

measure "radio answering"
radio_control "$dir" "MUTE"
measure "radio silent"

# The same behind rigctld, where the plug-in and rigctld are there.
plugin="$(dirname "$bin")/log-wbl-hamlib.so"
if command -v rigctld >/dev/null && [ -e "$plugin" ]; then
  e2e_stop
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  rigctld -m 1 -T 127.0.0.1 -t "$port" </dev/null >/dev/null 2>&1 &
  RADIO_PIDS+=($!)
  until rigctl -m 2 -r "127.0.0.1:$port" f >/dev/null 2>&1; do sleep 0.1; done
  export LOGWBL_COM1="rigctld:127.0.0.1:$port"
  e2e_start_at_main_menu "$dir"
  e2e_open_logging
  e2e_wait_for " Dummy CONTROLS "
  pid=$(e2e_pid)
  commands() { echo 0; }
  measure "rigctld dummy rig"
fi
