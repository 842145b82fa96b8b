#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A spot whose callsign is no callsign (shell syntax, lower case) from a cluster node: the one
# with shell syntax is not taken and the monitor says why; lower case is made upper case; the
# second program's %C then gets only the spot that was taken, and nothing runs.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_start_node "$dir"
sed -i 's/^RIG-WBL,DX-WBL %C,-1 /RIG-WBL,.\/show.sh %C,-1 /' "$dir/LOG-WBL.CFG"
printf '#!/bin/sh\nprintf "%%s\\n" "$#" "$@" >args.txt\n' >"$dir/show.sh"
chmod +x "$dir/show.sh"
e2e_start_at_main_menu "$dir"
e2e_open_logging
e2e_wait_for "Hello Q9WBL, this is N0NODE-1"
printf 'DX de K1TTT:     14025.0  ja1abc       first                          2130Z\r\n' >>"$dir/feed"
printf 'DX de K1TTT:     14030.0  $(touch P2)  second                         2131Z\r\n' >>"$dir/feed"
e2e_wait_for "Spot not taken: callsign holds more than letters, digits and /"

e2e_send F12
e2e_wait_for "<Esc> = Exit."
e2e_screen | grep -qF "14025.0  JA1ABC" || e2e_fail "the good spot is not listed in upper case"
e2e_screen | grep -qF "touch" && e2e_fail "the spot with shell syntax is listed"
e2e_send F1
e2e_wait_for "Work the DX spot - ready to log DX!"
e2e_send Enter
e2e_wait_for "OPERATION: AUTOMATIC ENTRY"
e2e_wait_for "CALLSIGN -"$'\u25ba'"JA1ABC"
e2e_send C-s
e2e_wait_for " HIT ANY KEY"
[ -f "$dir/args.txt" ] || e2e_fail "the second program did not run"
[ "$(cat "$dir/args.txt")" = "$(printf '1\nJA1ABC')" ] ||
  e2e_fail "arguments were: $(tr '\n' '|' <"$dir/args.txt")"
[ -e "$dir/P2" ] && e2e_fail "a spot's callsign ran a command"
e2e_send x
e2e_wait_for "OPERATION: AUTOMATIC ENTRY"
