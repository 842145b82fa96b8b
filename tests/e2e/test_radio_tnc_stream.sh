#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Error replies from the radio reopen its link, and a serial TNC's line with it, but a TNC
# over TCP (a telnet DX cluster) keeps its one connection across them: no new greeting and
# login at every "?;".
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/radio_lib.sh"

dir=$(e2e_tmpdir)
radio_start "$dir" 9
sed -i 's/^0,1           ,1200/2,1           ,1200/' "$dir/LOG-WBL.CFG"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
# A cluster node that counts the connections made to it.
python3 - "$port" "$dir/connections" <<'PY' &
import socket, sys, threading
listener = socket.socket()
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
listener.bind(("127.0.0.1", int(sys.argv[1])))
listener.listen(8)
count = 0
def drain(conn):
    try:
        while conn.recv(4096):
            pass
    except OSError:
        pass
while True:
    conn, _ = listener.accept()
    count += 1
    with open(sys.argv[2] + ".new", "w") as f:
        f.write("%d\n" % count)
    import os
    os.replace(sys.argv[2] + ".new", sys.argv[2])
    conn.sendall(b"Welcome to the test node\r\nlogin: ")
    threading.Thread(target=drain, args=(conn,), daemon=True).start()
PY
RADIO_PIDS+=($!)
export LOGWBL_COM2="tcp:127.0.0.1:$port"

e2e_start_at_main_menu "$dir"
e2e_open_logging
e2e_wait_for " TS-850S CONTROLS "
e2e_wait_file "$dir/connections"
[ "$(cat "$dir/connections")" = 1 ] || e2e_fail "connections at the start: $(cat "$dir/connections")"

# Two error replies in a row, then good ones: three changes of the error count, each one
# reopening the radio's link.
commands() { sed -n 's/^COMMANDS=//p' "$dir/rig.state"; }
before=$(commands)
radio_control "$dir" "ERR 2"
answered_past() { [ "$(commands)" -ge "$1" ]; }
e2e_wait_until answered_past $((before + 4))
radio_control "$dir" "FA00021074000;"
e2e_wait_for "FREQUENCY -"$'\u25ba'"21.074.00"
[ "$(cat "$dir/connections")" = 1 ] ||
  e2e_fail "the TNC stream was reconnected: $(cat "$dir/connections") connections"
e2e_send Escape
e2e_wait_for "MAIN MENU"
echo "PASS: a TCP TNC keeps its connection across error replies of the radio"
