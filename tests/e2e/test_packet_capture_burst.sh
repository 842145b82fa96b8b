#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A telnet DX cluster sends a 512 kB burst at once while the TNC terminal captures: every byte
# reaches DOWNLOAD.TXT in order (the stream waits while the program is busy, nothing is
# dropped), and the terminal still answers afterwards.
source "$(dirname "$0")/lib.sh"

sim="$(dirname "$E2E_BIN")/TncSim"
[ -x "$sim" ] || e2e_fail "simulator not found: $sim"
dir=$(e2e_tmpdir)
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
: >"$dir/feed"
"$sim" --tcp "$port" --feed "$dir/feed" --record "$dir/received" &
simpid=$!
trap 'kill $simpid 2>/dev/null; _e2e_cleanup' EXIT

e2e_write_default_config "$dir"
sed -i 's/^0,0 /2,0 /' "$dir/LOG-WBL.CFG"
export LOGWBL_COM2="tcp:127.0.0.1:$port"
e2e_start_at_main_menu "$dir"
e2e_open_logging
e2e_wait_for "<F1>  = Save QSO 1"
e2e_send F11
e2e_wait_for "<PgDn> Receive File"
e2e_send NPage
e2e_wait_for "Enter Filename to RECV"
e2e_send Enter
e2e_wait_for "FILE TRANSFER IN PROGRESS"

# Every byte value but the bell (each bell sounds and takes its time), in a fixed order.
python3 - "$dir/expected" <<'PY'
import sys
data = bytes((i * 131 + i // 256) % 256 for i in range(512 * 1024))
open(sys.argv[1], "wb").write(data.replace(b"\x07", b"B"))
PY
cat "$dir/expected" >>"$dir/feed"
e2e_wait_for "Received Bytes: 524288" 60
cmp "$dir/expected" "$dir/DOWNLOAD.TXT" || e2e_fail "the capture differs from what was sent"

e2e_send Escape
e2e_wait_for "<PgDn> Receive File"
e2e_send_text "bye"
e2e_send Enter
typed() { grep -qF $'bye\r' "$dir/received"; }
e2e_wait_until typed
e2e_send Escape
e2e_wait_for "OPERATION: AUTOMATIC ENTRY"
