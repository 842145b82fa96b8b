#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A TS-850S simulator on a pty as the radio: automatic entry follows its frequency and mode,
# F8, F9 and PgUp/PgDn change its state, and a saved QSO carries the radio's frequency.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/radio_lib.sh"

dir=$(e2e_tmpdir)
radio_start "$dir" 9
e2e_start_at_main_menu "$dir"
e2e_open_logging
e2e_wait_for " TS-850S CONTROLS "
e2e_wait_for "<F6>  = VFO A -"$'\u25ba'"14.025.00"
e2e_wait_for "<F7>  = VFO B -"$'\u25ba'"7.025.00"
e2e_wait_for "FREQUENCY -"$'\u25ba'"14.025.00"
e2e_wait_for "Tune VFO A"

# The entry follows the radio once a second.
radio_control "$dir" "FA00021074000;"
e2e_wait_for "FREQUENCY -"$'\u25ba'"21.074.00"
radio_control "$dir" "MD3;"
e2e_wait_for "MODE -"$'\u25ba'"CW"

# F8 switches to VFO B with the new command set's FR.
e2e_send F8
radio_wait_state "$dir" "FN=1"
e2e_wait_for "FREQUENCY -"$'\u25ba'"7.025.00"
e2e_wait_for "Tune VFO B"

# F9: the mode menu; Up from CW is USB.
e2e_send F9
e2e_wait_for " CWN "
item_selected() { e2e_screen_attrs | grep -qF -- $'\e[40m'"$1"; }
e2e_wait_until item_selected " CW  "
e2e_send Up
e2e_wait_until item_selected " USB "
e2e_send Enter
radio_wait_state "$dir" "MD=2"
e2e_wait_for "MODE -"$'\u25ba'"USB"

# PgUp and PgDn tune the active VFO in 10 Hz steps.
e2e_send PageUp
radio_wait_state "$dir" "FB=00007025010"
e2e_wait_for "FREQUENCY -"$'\u25ba'"7.025.01"
e2e_send PageUp
radio_wait_state "$dir" "FB=00007025020"
e2e_send PageDown
radio_wait_state "$dir" "FB=00007025010"

# The saved QSO takes the radio's frequency and mode.
radio_control "$dir" "FB00007031000;"
e2e_wait_for "FREQUENCY -"$'\u25ba'"7.031.00"
e2e_send_text "w1aw"
e2e_send Enter
e2e_wait_for "Start QSO: "
e2e_send F1
e2e_wait_for "<F1>  = Save QSO 2"
python3 - "$dir/SAMPLE.LOG" <<'PY' || e2e_fail "logbook bytes"
import sys
data = open(sys.argv[1], "rb").read()
assert len(data) == 166, len(data)
assert data[0:12] == b"W1AW        ", data[0:12]
assert data[96:105] == b"7.031.00 ", data[96:105]
assert data[105:109] == b"USB ", data[105:109]
PY
e2e_send Escape
e2e_wait_for "MAIN MENU"
