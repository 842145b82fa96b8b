#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A slow rig: rigctld behind a proxy that holds every reply back 80 ms, then 200 ms. The rig
# is identified, the entry follows a frequency change, and a QSO saved after the move holds
# the new frequency.
source "$(dirname "$0")/lib.sh"

if ! command -v rigctld >/dev/null || ! command -v rigctl >/dev/null; then
  echo "SKIP: rigctld and rigctl (libhamlib-utils) are not installed"
  exit 77
fi
if [ ! -e "$(dirname "$E2E_BIN")/log-wbl-hamlib.so" ]; then
  echo "SKIP: the hamlib plug-in (log-wbl-hamlib.so) was not built"
  exit 77
fi

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; _e2e_cleanup' EXIT

for delay in 0.08 0.2; do
  port=$(free_port)
  front=$(free_port)
  rigctld -m 1 -T 127.0.0.1 -t "$port" </dev/null >"$E2E_TMP/rigctld.log" 2>&1 &
  pids+=($!)
  python3 "$(dirname "$0")/rigctld_delay_proxy.py" "$front" "$port" "$delay" &
  pids+=($!)
  rig() { rigctl -m 2 -r "127.0.0.1:$port" "$@"; }
  rig_up() { rig f >/dev/null 2>&1; }
  e2e_wait_until rig_up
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

  # The move shows (how soon is bench/radio_rigctld_follow.sh's measure, within 2 s at rest),
  # and a QSO saved then holds it.
  rig F 21074000
  e2e_wait_for "FREQUENCY -"$'\u25ba'"21.074.00"
  e2e_type_to 2 18 "w1aw"
  e2e_send F1
  e2e_wait_for "Logged @ "
  e2e_send Escape
  e2e_wait_for "MAIN MENU"
  python3 - "$dir/SAMPLE.LOG" <<'PY' || e2e_fail "logbook bytes at a delay of $delay s"
import sys
data = open(sys.argv[1], "rb").read()
assert len(data) == 166, len(data)
assert data[96:105].decode("cp437") == "21.074.00", repr(data[96:105])
PY
  e2e_stop
done
echo "PASS: slow rigctld"
