#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Wake-ups of log-wbl on the logging screen while a telnet cluster is connected, logged in and
# quiet: voluntary context switches of all its threads (the port's I/O thread included) per
# second over a span, from /proc (goal: at most 2 a second).
#   bash bench/cluster_idle_cpu.sh [path/to/log-wbl] [seconds]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath "${1:-$here/build/log-wbl}")
seconds=${2:-10}
source "$here/tests/e2e/lib.sh" "$bin"

dir=$(e2e_tmpdir)
e2e_start_node "$dir"
e2e_start_at_main_menu "$dir"
e2e_open_logging
e2e_wait_for "Hello Q9WBL, this is N0NODE-1"
pid=$(e2e_pid)

switches() { cat /proc/"$pid"/task/*/status | awk '/^voluntary_ctxt_switches/ {n += $2} END {print n}'; }
w0=$(switches) s0=$(date +%s.%N)
sleep "$seconds"
w1=$(switches) s1=$(date +%s.%N)
awk -v w="$((w1 - w0))" -v s0="$s0" -v s1="$s1" 'BEGIN {
  printf "quiet cluster, logging screen: %.1f wake-ups/s over %.1f s (goal <= 2/s)\n", w / (s1 - s0), s1 - s0 }'
