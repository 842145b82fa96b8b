#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The loaded logbook stays bound to its file: after the file selector has changed to another
# directory and the user has left it and the prompt with Esc, the next QSO is record 3 of
# the logbook loaded, and nothing appears in the other directory.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
mkdir "$dir/OTHER"
e2e_records 2 "$dir/SAMPLE.LOG"
e2e_start_on_logbook "$dir"
e2e_wait_for "Entries In Log = 2"

# LOAD new logbook entries from disk, F3 for the list, F1 for another directory.
e2e_send Right
e2e_wait_menu_bar "RUN another PROGRAM or DOS"
e2e_send Up Up Up Up
e2e_wait_menu_bar "LOAD new logbook entries from disk"
e2e_send Enter
e2e_wait_for "Enter logbook name: SAMPLE"
e2e_send F3
e2e_wait_for " Select a Logbook file: "
e2e_wait_for "SAMPLE"
e2e_send F1
e2e_wait_for "Enter New Disk / Directory"
e2e_send End
e2e_send_text "/OTHER"
e2e_send Enter
e2e_wait_for "<F1> = New Disk / Directory"   # listed again, in the empty directory
e2e_wait_gone "SAMPLE"
e2e_send Escape
e2e_wait_for "Enter logbook name: SAMPLE"
e2e_send Escape
e2e_wait_for "MAIN MENU"
e2e_wait_for "Entries In Log = 2"

e2e_send Left
e2e_wait_menu_bar "VIEW in DETAIL entries in logbook"
e2e_send Down Down Down Down
e2e_wait_menu_bar "LOG new entries - AUTOMATIC mode"
e2e_open_logging
e2e_save_qso "W1XYZ"
e2e_wait_for "Logged @ "
e2e_wait_for "<F1>  = Save QSO 4"
[ "$(stat -c %s "$dir/SAMPLE.LOG")" = $((3 * 166)) ] || e2e_fail "SAMPLE.LOG of $(stat -c %s "$dir/SAMPLE.LOG") bytes"
[ "$(dd if="$dir/SAMPLE.LOG" bs=1 skip=$((2 * 166)) count=5 2>/dev/null)" = "W1XYZ" ] ||
  e2e_fail "record 3 is not the saved QSO"
[ -z "$(ls -A "$dir/OTHER")" ] || e2e_fail "files made in the other directory: $(ls -A "$dir/OTHER")"
echo "PASS: the loaded logbook stays bound to its directory"
