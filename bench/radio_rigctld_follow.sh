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

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; _e2e_cleanup' EXIT
now() { date +%s.%N; }

for delay in 0.08 0.2; do
  port=$(free_port)
  front=$(free_port)
  rigctld -m 1 -T 127.0.0.1 -t "$port" </dev/null >/dev/null 2>&1 &
  pids+=($!)
  python3 "$here/tests/e2e/rigctld_delay_proxy.py" "$front" "$port" "$delay" &
  pids+=($!)
  rig() { rigctl -m 2 -r "127.0.0.1:$port" "$@"; }
  until rig f >/dev/null 2>&1; do sleep 0.1; done
  rig F 14025000
  rig M USB 2400

  dir=$(e2e_tmpdir)
  e2e_write_default_config "$dir"
  sed -i 's/^0,0           ,1200/0,1           ,1200/' "$dir/LOG-WBL.CFG"
  export LOGWBL_COM1="rigctld:127.0.0.1:$front"
  e2e_start_at_main_menu "$dir"
  e2e_open_logging
  e2e_wait_for " Dummy CONTROLS "
  e2e_wait_for "FREQUENCY -"$'\u25ba'"14.025.00"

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
