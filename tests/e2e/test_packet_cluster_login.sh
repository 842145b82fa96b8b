#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A telnet cluster node that negotiates options and asks for a login: the program refuses the
# options without showing them, logs in with the station's callsign by itself, and keeps that
# one connection through the TNC terminal, back to the main menu and into logging again.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_start_node "$dir"
e2e_start_at_main_menu "$dir"
e2e_open_logging
e2e_wait_for "Hello Q9WBL, this is N0NODE-1"
grep -qx "login Q9WBL" "$dir/events" || e2e_fail "no login: $(cat "$dir/events")"
refused() { od -An -tx1 "$dir/received" | tr -d ' \n' | grep -q "fffe01"; }
e2e_wait_until refused
od -An -tx1 "$dir/received" | tr -d ' \n' | grep -q "fffc18" || e2e_fail "DO TTYPE not refused"
e2e_wait_for "Welcome to the N0NODE-1 DX cluster"
# The negotiation bytes (IAC WILL ECHO ...) would show as these glyphs.
e2e_screen | grep -qF $'\u221a\u263a' && e2e_fail "telnet negotiation is shown"
e2e_screen | grep -qF $'\u2665' && e2e_fail "telnet negotiation is shown"

e2e_send F11
e2e_wait_for "<PgDn> Receive File"
e2e_send Escape
e2e_wait_for "OPERATION: AUTOMATIC ENTRY"
e2e_send Escape
e2e_wait_for "MAIN MENU"
e2e_open_logging
printf 'DX de W3LPL:     14025.0  JA1ABC       Up 2 good signal               2130Z\r\n' >>"$dir/feed"
e2e_wait_for "JA1ABC"
[ "$(grep -c '^connect' "$dir/events")" = 1 ] || e2e_fail "connections: $(cat "$dir/events")"
grep -q "^close" "$dir/events" && e2e_fail "the program closed the connection"
[ "$(grep -c '^login' "$dir/events")" = 1 ] || e2e_fail "logins: $(cat "$dir/events")"
e2e_send Escape
e2e_wait_for "MAIN MENU"
