#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Error replies in a row from the radio ("?;" and then "E;"): more than five show "-?-?-" in
# place of the VFO, and a good reply ends them.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/radio_lib.sh"

dir=$(e2e_tmpdir)
radio_start "$dir" 3
e2e_start_at_main_menu "$dir"
e2e_open_logging
e2e_wait_for " TS-940S CONTROLS "
e2e_wait_for "<F6>  = VFO A -"$'\u25ba'"14.025.00"

radio_control "$dir" "ERR 8"
e2e_wait_for "Tune -?-?-"
e2e_wait_for "Tune VFO A"
radio_control "$dir" "ERRE 8"
e2e_wait_for "Tune -?-?-"
e2e_wait_for "Tune VFO A"
e2e_send Escape
e2e_wait_for "MAIN MENU"
