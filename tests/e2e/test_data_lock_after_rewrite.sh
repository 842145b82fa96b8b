#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The loaded logbook stays locked after the program rewrote it whole (the compaction after a
# deletion): a second LOG-WBL is still told who holds it, and an ADIF import into it or a
# search's disk file of a third LOG-WBL on another logbook is refused with the holder's
# process id and leaves the file alone.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_records 3 "$dir/SAMPLE.LOG"
e2e_start_on_logbook "$dir"
first_pid=$(e2e_pid)
[ -n "$first_pid" ] || e2e_fail "no process id of the first program"

# Delete K1AB and leave the edit screen: the logbook is compacted through a new file.
e2e_send Down Down
e2e_wait_until e2e_menu_bar_on "EDIT an entry - based on callsign"
e2e_send Enter
e2e_wait_for "Enter a CALLSIGN pattern for EDIT"
e2e_send_text "K1AB"
e2e_send Enter
e2e_wait_for "EDIT Entry # 2"
e2e_send F2
e2e_wait_for "(Y/N)?"
e2e_send Y
e2e_wait_for " This Entry has been DELETED ! "
e2e_send Escape
e2e_wait_for "MAIN MENU"
e2e_wait_for "Entries In Log = 2 "
[ "$(head -c $((166 + 12)) "$dir/SAMPLE.LOG" | tail -c 12)" = "K1AC        " ] ||
  e2e_fail "the logbook was not compacted"
cp "$dir/SAMPLE.LOG" "$dir/before.log"

# An import while the program holds the logbook.
printf '<EOH><CALL:4>W9AB<QSO_DATE:8>20240301<TIME_ON:4>0900<FREQ:5>7.025<EOR>' >"$dir/in.adi"
status=0
(cd "$dir" && "$E2E_BIN" --import-adif in.adi SAMPLE) >"$dir/import.out" 2>&1 || status=$?
[ "$status" != 0 ] || e2e_fail "the import into a held logbook succeeded"
grep -qF "SAMPLE.LOG is in use by process $first_pid" "$dir/import.out" ||
  e2e_fail "the import does not name the holder: $(cat "$dir/import.out")"
cmp -s "$dir/before.log" "$dir/SAMPLE.LOG" || e2e_fail "the refused import changed the logbook"

# A second program on the same logbook.
e2e_start "$dir" SAMPLE
e2e_wait_for "File SAMPLE.LOG in use by process $first_pid"
cmp -s "$dir/before.log" "$dir/SAMPLE.LOG" || e2e_fail "the second program changed the logbook"
e2e_stop

# A third program, on another logbook, searching into the held one.
e2e_records 2 "$dir/OTHER.LOG"
e2e_start "$dir" OTHER
e2e_wait_for "MAIN MENU"
e2e_open_search
e2e_send Up
e2e_wait_until e2e_box_bar_on "Disk File"
e2e_send Enter
e2e_wait_for "Enter FILENAME to be stored"
e2e_send_text "sample"
e2e_send Enter
e2e_wait_for " File SAMPLE.LOG in use by process $first_pid "
e2e_send x
e2e_wait_for "MAIN MENU"
cmp -s "$dir/before.log" "$dir/SAMPLE.LOG" || e2e_fail "the search wrote into the held logbook"
echo "PASS: the lock stays on a rewritten logbook"
