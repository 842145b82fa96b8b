#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A radio behind a serial server: the program's radio port is tcp:127.0.0.1:PORT, bridged by
# socat to the radio simulator's pty. The panel and the entry show the rig's frequency, and
# the frequency the program sets reaches the rig.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/radio_lib.sh"

if ! command -v socat >/dev/null; then
  echo "SKIP: socat is not installed"
  exit 77
fi

dir=$(e2e_tmpdir)
radio_start "$dir" 9
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
socat "TCP-LISTEN:$port,bind=127.0.0.1,reuseaddr,fork" "FILE:$dir/rig,raw,echo=0" \
  >"$dir/socat.log" 2>&1 &
RADIO_PIDS+=($!)
# Looked for in the socket table: a probe connection would be a client of the bridge.
listening() {
  python3 - "$port" <<'PY'
import sys
want = "0100007F:%04X" % int(sys.argv[1])
rows = [line.split() for line in open("/proc/net/tcp").readlines()[1:]]
sys.exit(0 if any(r[1] == want and r[3] == "0A" for r in rows) else 1)
PY
}
e2e_wait_until listening
export LOGWBL_COM1="tcp:127.0.0.1:$port"

e2e_start_at_main_menu "$dir"
e2e_open_logging
e2e_wait_for " TS-850S CONTROLS "
e2e_wait_for "FREQUENCY -"$'\u25ba'"14.025.00"
radio_control "$dir" "FA00021074000;"
e2e_wait_for "FREQUENCY -"$'\u25ba'"21.074.00"
e2e_send PageUp
radio_wait_state "$dir" "FA=00021074010"
e2e_send Escape
e2e_wait_for "MAIN MENU"
echo "PASS: radio over TCP"
