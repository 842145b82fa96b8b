#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A DX cluster sends a spot whose frequency column holds letters: picking it hands the station
# to the logging screen with an empty FREQUENCY, never the garbage.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_start_on_cluster "$dir"
printf 'DX de W3LPL:     abcdefg  JA1ABC       Up 2 good signal               2130Z\r\n' >>"$dir/feed"
e2e_wait_for "DX de W3LPL:     abcdefg"
e2e_send F12
e2e_wait_for "abcdefg  JA1ABC"
e2e_wait_for "<Esc> = Exit."
e2e_send F1
e2e_wait_for "Work the DX spot - ready to log DX!"
e2e_send Enter
e2e_wait_for "OPERATION: AUTOMATIC ENTRY"
e2e_wait_for "CALLSIGN -"$'\u25ba'"JA1ABC"
e2e_wait_for "Up 2 good signal"
screen=$(e2e_screen)
grep -qF "FREQUENCY -"$'\u25ba'"         "$'\u2591' <<<"$screen" || e2e_fail "FREQUENCY is not empty: $screen"
e2e_send Escape
e2e_wait_for "MAIN MENU"
