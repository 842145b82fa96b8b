#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A DX cluster sends a spot whose frequency column holds letters: picking it hands the station
# to the logging screen with an empty FREQUENCY, never the garbage.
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
