#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A node sends 500 spots at once (about 38 kB): the monitor shows the last of them at once,
# not a kilobyte a second, and the window lists the newest.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_start_node "$dir"
e2e_start_at_main_menu "$dir"
e2e_open_logging
e2e_wait_for "Hello Q9WBL, this is N0NODE-1"
for i in $(seq 0 499); do
  printf 'DX de W3LPL:     14025.0  %-13s%-31s2130Z\r\n' "K${i}AA" "burst"
done >"$dir/burst"
cat "$dir/burst" >>"$dir/feed"
e2e_wait_for "K499AA" 3
e2e_send F12
e2e_wait_for " Recent Spots "
e2e_wait_for "14025.0  K499AA"
e2e_screen | grep -qF "14025.0  K490AA" || e2e_fail "the ten newest spots are not listed"
e2e_wait_for "<Esc> = Exit."
e2e_send Escape
e2e_wait_for "OPERATION: AUTOMATIC ENTRY"
