#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One writer per logbook: a second LOG-WBL on a logbook the first one holds is told so with
# the holder's process id and stays at the logbook prompt without touching the files; once
# the first has ended, the second loads it.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_records 2 "$dir/SAMPLE.LOG"
e2e_start_on_logbook "$dir"
first=$E2E_SOCKET
first_status=$E2E_STATUS_FILE
first_pid=$(e2e_pid)
[ -n "$first_pid" ] || e2e_fail "no process id of the first program"
e2e_open_logging
e2e_save_qso "W1XYZ"
e2e_wait_for "Logged @ "
cp "$dir/SAMPLE.LOG" "$dir/before.log"
cp "$dir/SAMPLE.NOT" "$dir/before.not"

# The second program, on the same logbook.
e2e_start "$dir" SAMPLE
second=$E2E_SOCKET
second_status=$E2E_STATUS_FILE
e2e_wait_for "File SAMPLE.LOG in use by process $first_pid"
e2e_wait_for "Enter logbook name: SAMPLE"
cmp -s "$dir/before.log" "$dir/SAMPLE.LOG" || e2e_fail "the second program changed the logbook"
cmp -s "$dir/before.not" "$dir/SAMPLE.NOT" || e2e_fail "the second program changed the notepad"

# Enter on the name again: still held.
e2e_send Enter
e2e_wait_for "File SAMPLE.LOG in use by process $first_pid"

# The first program ends; now the second one loads the logbook.
E2E_SOCKET=$first
E2E_STATUS_FILE=$first_status
e2e_send Escape
e2e_wait_for "MAIN MENU"
e2e_send Escape
e2e_wait_until e2e_menu_bar_on "EXIT from program"
e2e_send Enter
e2e_wait_for "(Y/N)?"
e2e_exit_with_yes

E2E_SOCKET=$second
E2E_STATUS_FILE=$second_status
e2e_send Enter
e2e_wait_for "MAIN MENU"
e2e_wait_for "Entries In Log = 3"
echo "PASS: one writer per logbook"
