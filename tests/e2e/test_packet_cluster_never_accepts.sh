#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A node that never completes the handshake (its listen backlog is full): typing on the
# logging screen goes on at full speed while the program keeps trying.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_start_node "$dir" --never-accept
e2e_start_at_main_menu "$dir"
e2e_open_logging
# Each key must show within 2 s: a program that connects on its own thread of control is
# frozen for its connect time-out (seconds) at every try and misses this.
typed=""
for c in D L 1 A B C D E F; do
  e2e_send_text "$c"
  typed+=$c
  e2e_wait_for "CALLSIGN -"$'\u25ba'"$typed" 2
done
e2e_send Escape
e2e_wait_for "MAIN MENU"
