#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A radio behind a serial server: the program's radio port is tcp:127.0.0.1:PORT, bridged to
# the radio simulator's pty. The panel and the entry show the rig's frequency, and
# the frequency the program sets reaches the rig.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/radio_lib.sh"

dir=$(e2e_tmpdir)
radio_start "$dir" 9
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
# The serial server: one client at a time, its bytes to the line and the line's to it, as a
# serial device server in front of a radio does.
python3 - "$port" "$dir/rig" <<'PY' &
import os, select, socket, sys, termios, tty
line = os.open(sys.argv[2], os.O_RDWR | os.O_NOCTTY)
tty.setraw(line)
listener = socket.socket()
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
listener.bind(("127.0.0.1", int(sys.argv[1])))
listener.listen(1)
while True:
    client, _ = listener.accept()
    while True:
        ready, _, _ = select.select([client, line], [], [])
        if client in ready:
            data = client.recv(4096)
            if not data:
                break
            os.write(line, data)
        if line in ready:
            data = os.read(line, 4096)
            try:
                client.sendall(data)
            except OSError:
                break
    client.close()
PY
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
