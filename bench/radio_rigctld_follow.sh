#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How long the logging screen takes to follow a frequency moved on a slow rig: hamlib's dummy
# rig behind rigctld and a proxy that holds every reply back (80 ms, then 200 ms). The rig is
# moved at a random moment of the poll's second, TRIES times, and the time until the entry's
# FREQUENCY shows the new value is taken (goal: within 2 s).
#   bash bench/radio_rigctld_follow.sh [path/to/log-wbl] [tries]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath "${1:-$here/build/log-wbl}")
tries=${2:-10}
source "$here/tests/e2e/lib.sh" "$bin"
source "$here/tests/e2e/rigctld_lib.sh"
rigctld_required
now() { date +%s.%N; }

for delay in 0.08 0.2; do
  rigctld_slow_logging "$delay"

  times=()
  for ((i = 0; i < tries; i++)); do
    khz=$((14030 + i * 5))
    text="14.$(printf '%03d' $((khz % 1000))).00"
    sleep "0.$((RANDOM % 1000))"
    start=$(now)
    rig F $((khz * 1000))
    until e2e_screen | grep -qF "FREQUENCY -"$'\u25ba'"$text"; do sleep 0.02; done
    times+=("$(awk -v a="$start" -v b="$(now)" 'BEGIN {printf "%.2f", b - a}')")
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v d="$delay" '
    {t[NR] = $1} END {printf "reply held %.2f s: follows in %.2f s at best, %.2f s median, %.2f s at worst over %d moves (goal <= 2 s)\n",
                           d, t[1], t[int((NR + 1) / 2)], t[NR], NR}'
  e2e_stop
done
