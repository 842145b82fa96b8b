#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The node drops the connection: the monitor says so, the program connects again by itself,
# logs in again, and a spot the node sends afterwards appears.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_start_node "$dir" --drop "$dir/drop"
e2e_start_at_main_menu "$dir"
e2e_open_logging
e2e_wait_for "Hello Q9WBL, this is N0NODE-1"
touch "$dir/drop"
e2e_wait_for "cluster connection lost"
second() { grep -qx "connect 2" "$dir/events"; }
e2e_wait_until second
e2e_wait_for "connected to $E2E_NODE_TARGET"
logins() { [ "$(grep -c '^login Q9WBL' "$dir/events")" = 2 ]; }
e2e_wait_until logins
printf 'DX de K1TTT:      3505.0  ZL2AB        LP opening                     2131Z\r\n' >>"$dir/feed"
e2e_wait_for "ZL2AB"
e2e_send F12
e2e_wait_for " Recent Spots "
e2e_wait_for " 3505.0  ZL2AB"
e2e_wait_for "<Esc> = Exit."
e2e_send Escape
e2e_wait_for "OPERATION: AUTOMATIC ENTRY"
e2e_send Escape
e2e_wait_for "MAIN MENU"
