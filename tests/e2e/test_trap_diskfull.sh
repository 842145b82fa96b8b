#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The error trap end to end: saving a QSO on a full disk (a small tmpfs, mounted here as root)
# puts "Error Code 61" on the main menu, and the logging screen still holds the unfinished QSO.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
disk="$dir/disk"
e2e_mount_small_disk "$disk"

e2e_start_on_logbook "$disk"

# Fill the disk to the last block.
dd if=/dev/zero of="$disk/fill" bs=4k >/dev/null 2>&1 || true
[ "$(df --output=avail "$disk" | tail -1 | tr -d ' ')" = 0 ] || e2e_fail "the disk is not full"

e2e_open_logging                  # LOG new entries - AUTOMATIC mode
e2e_send_text "W1XYZ"
e2e_wait_for "CALLSIGN -►W1XYZ"
e2e_send F1
e2e_wait_for "Choose the BAND for this QSO:"
e2e_send Enter
e2e_wait_for "╡Error Code 61╞"
e2e_wait_for "MAIN MENU"
e2e_screen | grep -qF "LOG new entries - AUTOMATIC mode" || e2e_fail "the menu is not drawn"
[ -s "$disk/SAMPLE.LOG" ] && e2e_fail "a record reached the full disk"

e2e_open_logging
e2e_wait_for "CALLSIGN -►W1XYZ"

e2e_send Escape
e2e_wait_for "MAIN MENU"
e2e_wait_gone "Error Code 61"
e2e_send Escape
e2e_wait_until e2e_menu_bar_on "EXIT from program"
e2e_send Enter
e2e_wait_for "(Y/N)?"
e2e_exit_with_yes
echo "PASS: trap on a full disk"
