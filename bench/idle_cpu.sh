#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Idle CPU of log-wbl waiting at its main menu, measured over 10 s from /proc (goal: < 0.5 %).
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

e2e_start "$dir"
# Past the title screen (any key) and the logbook prompt (the name shown, created when new)
# to the main menu.
for ((i = 0; i < 300; i++)); do
  screen=$(e2e_screen)
  if grep -qF " MAIN MENU " <<<"$screen"; then break; fi
  if grep -qF "(Y/N)?" <<<"$screen"; then
    e2e_send y
    sleep 0.5
  elif grep -qF "HIT ANY KEY" <<<"$screen" || grep -qF "Enter logbook name" <<<"$screen"; then
    e2e_send Enter
    sleep 0.5
  fi
  sleep 0.1
done
e2e_wait_for " MAIN MENU " 5

pid=$(e2e_pid)
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
s0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks)
s1=$(date +%s.%N)
awk -v t="$((t1 - t0))" -v hz="$hz" -v s0="$s0" -v s1="$s1" \
  'BEGIN { printf "idle CPU at the main menu: %.2f %% over %.1f s (goal < 0.5 %%)\n", 100 * t / hz / (s1 - s0), s1 - s0 }'
