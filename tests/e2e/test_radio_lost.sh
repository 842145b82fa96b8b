#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The radio's interface goes away (the simulator ends, as an unplugged USB adapter): the main
# menu shows "Radio I/O ERROR" and the logging screen offers F6 to reset the radio, which
# identifies it again once it is back.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/radio_lib.sh"

dir=$(e2e_tmpdir)
radio_start "$dir" 9
e2e_start_at_main_menu "$dir"
e2e_open_logging
e2e_wait_for " TS-850S CONTROLS "
e2e_send_text "dl1abc"
e2e_send Enter
e2e_wait_for "Start QSO: "

kill "${RADIO_PIDS[0]}"
e2e_wait_for "Radio I/O ERROR"
e2e_wait_for "MAIN MENU"

# Back on the logging screen the unfinished entry is there and F6 offers the reset.
rm -f "$dir/rig.state"
radio_start "$dir" 3
e2e_open_logging
e2e_wait_for "<F6>  = Reset TS-850S"
e2e_screen | grep -qF "DL1ABC" || e2e_fail "the unfinished entry is gone"
e2e_send F6
e2e_wait_for " TS-940S CONTROLS "
e2e_wait_for "<F6>  = VFO A -"$'\u25ba'"14.025.00"

e2e_send Escape
e2e_wait_for "MAIN MENU"
