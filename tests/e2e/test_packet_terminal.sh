#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The TNC terminal on a telnet DX cluster (tcp:HOST:PORT): the node's text is shown, typed
# keys reach the node, and a capture writes the received bytes to DOWNLOAD.TXT unchanged.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_start_on_cluster "$dir"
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
