#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The TNC terminal on a telnet DX cluster (tcp:HOST:PORT): the node's text is shown, typed
# keys reach the node, and a capture writes the received bytes to DOWNLOAD.TXT unchanged.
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
printf 'N0SIM-2 monitor text\r\n' >>"$dir/feed"
e2e_wait_for "N0SIM-2 monitor text"

e2e_send F11
e2e_wait_for "<PgDn> Receive File"
printf 'N0SIM-2 de node>\r\n' >>"$dir/feed"
e2e_wait_for "N0SIM-2 de node>"
e2e_send_text "sh/dx"
e2e_send Enter
typed() { grep -qF $'sh/dx\r' "$dir/received"; }
e2e_wait_until typed

e2e_send NPage
e2e_wait_for "Enter Filename to RECV"
e2e_send Enter
e2e_wait_for "FILE TRANSFER IN PROGRESS"
printf 'line one\r\nline two\r\n\001\002\377 bytes\r\n' >"$dir/expected"
cat "$dir/expected" >>"$dir/feed"
e2e_wait_for "Received Bytes: 31"
e2e_send Escape
e2e_wait_for "<PgDn> Receive File"
cmp "$dir/expected" "$dir/DOWNLOAD.TXT" || e2e_fail "the capture differs from what was sent"

e2e_send Escape
e2e_wait_for "OPERATION: AUTOMATIC ENTRY"
