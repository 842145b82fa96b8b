#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A DX cluster on a TCP port sends node text and spot lines while the logging screen is open: the monitor
# shows them, F12 lists the spots, picking one fills CALLSIGN, FREQUENCY, INFO and MODE (the
# band plan's CW segment), and the announce line reaches the TNC.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_start_on_cluster "$dir"

printf 'cmd:\r\n' >>"$dir/feed"
e2e_wait_for "cmd:"
printf 'DX de W3LPL:     14025.0  JA1ABC       Up 2 good signal               2130Z\r\n' >>"$dir/feed"
printf 'DX de K1TTT:      3505.0  ZL2AB        %-31s2131Z\r\n' $'LP \e[2J opening' >>"$dir/feed"
e2e_wait_for "ZL2AB"
e2e_screen | grep -qF "DX de W3LPL:" || e2e_fail "the first spot line is not in the monitor"

e2e_send F12
e2e_wait_for " Recent Spots "
e2e_wait_for "14025.0  JA1ABC"
e2e_screen | grep -qF " 3505.0  ZL2AB" || e2e_fail "the second spot is not listed"
e2e_wait_for "<Esc> = Exit."
e2e_send F1
e2e_wait_for "Work the DX spot - ready to log DX!"
# The bar starts on the newest spot; its comment's escape sequence is shown, not obeyed.
e2e_send Enter
e2e_wait_for "OPERATION: AUTOMATIC ENTRY"
e2e_wait_for "ZL2AB"
e2e_wait_for "3.505.00"
e2e_wait_for "MODE -"$'\u25ba'"CW"
e2e_wait_for "LP ←[2J opening"

# The announce: the callsign and frequency come from the entry, the comment is typed.
e2e_send F12
e2e_wait_for " Recent Spots "
e2e_wait_for "<Esc> = Exit."
e2e_send_text "TNX"
e2e_send Enter
e2e_wait_for "OPERATION: AUTOMATIC ENTRY"
announced() { grep -qF $'DX  3505.0 ZL2AB TNX\r' "$dir/received"; }
e2e_wait_until announced
e2e_send Escape
e2e_wait_for "MAIN MENU"
