#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A telnet DX cluster sends a 512 kB burst at once while the TNC terminal captures: every byte
# reaches DOWNLOAD.TXT in order (the stream waits while the program is busy, nothing is
# dropped), and the terminal still answers afterwards.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_start_on_cluster "$dir"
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
