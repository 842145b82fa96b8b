#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The logbook prompt in the real program: a first start creates SAMPLE.LOG and the main menu
# shows no entries; a start with a logbook of three QSOs and a free slot shows its count and
# the last real callsign.
source "$(dirname "$0")/lib.sh"

fixture="$(dirname "$0")/../fixtures/logstore/THREE_AND_FREE_SLOT.LOG"

# end_run - ends this start of the program (leaving the menu is tested with the main menu).
end_run() {
  tmux -L "$E2E_SOCKET" kill-session -t e2e >/dev/null 2>&1 || true
}

# A first start: the title screen, the prompt with the configured name, the new file.
dir=$(e2e_tmpdir)
e2e_write_default_config "$dir"
e2e_start "$dir"
e2e_pass_title
e2e_wait_for "-- LOAD LOGBOOK ENTRIES FROM DISK --"
e2e_wait_for "Enter logbook name: SAMPLE"
e2e_wait_for "<F4> = RENAME TRACK FIELD"
e2e_wait_for "Memory enough for 32767 more QSOs"
e2e_send Enter
e2e_wait_for "Create NEW file SAMPLE.LOG (Y/N)?"
e2e_send y
e2e_wait_for "MAIN MENU"
e2e_wait_for "Entries In Log = 0"
e2e_screen | grep -qF "Last Entry =" && e2e_fail "an empty logbook has no last entry"
[ -f "$dir/SAMPLE.LOG" ] || e2e_fail "SAMPLE.LOG was not created"
[ "$(stat -c %s "$dir/SAMPLE.LOG")" = 0 ] || e2e_fail "the new SAMPLE.LOG is not empty"
end_run

# A second start on a logbook of three QSOs and a free slot at its end.
dir=$(e2e_tmpdir)
cp "$fixture" "$dir/SAMPLE.LOG"
e2e_start_at_main_menu "$dir"
e2e_wait_for "Entries In Log = 3"
line=$(e2e_screen | grep -F "Last Entry =")
[[ "$line" == *"Last Entry = NA3V "* ]] || e2e_fail "last entry line: $line"
# "Last Entry = NA3V" ends at column 78.
[ "${line:77:1}" = "V" ] || e2e_fail "the last entry does not end at column 78: $line"
cmp -s "$fixture" "$dir/SAMPLE.LOG" || e2e_fail "loading changed the logbook file"
end_run

echo "PASS: logbook load"
