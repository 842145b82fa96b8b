#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A power cut during a save left part of a record at the end of the logbook: the program asks
# at the logbook prompt whether to cut it, keeps the cut bytes in SAMPLE.CUT and loads every
# whole record; declined, nothing is cut and the logbook is refused.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_records 3 "$dir/SAMPLE.LOG"
cp "$dir/SAMPLE.LOG" "$dir/whole.log"
head -c 83 "$dir/whole.log" >"$dir/tail.bin"
cat "$dir/tail.bin" >>"$dir/SAMPLE.LOG"
cp "$dir/SAMPLE.LOG" "$dir/damaged.log"

# Declined: the prompt says the file cannot be read, and the file is as it was.
e2e_start_on_logbook_prompt() {
  e2e_write_default_config "$dir"
  e2e_start "$dir" SAMPLE
  e2e_wait_for "LAST RECORD INCOMPLETE (83 bytes) -"
  e2e_wait_for "cut it and keep the cut bytes in SAMPLE.CUT (Y/N)?"
}
e2e_start_on_logbook_prompt
e2e_send n
e2e_wait_for "Error Reading File SAMPLE..."
cmp -s "$dir/damaged.log" "$dir/SAMPLE.LOG" || e2e_fail "the logbook was cut without a yes"
[ ! -e "$dir/SAMPLE.CUT" ] || e2e_fail "SAMPLE.CUT written without a yes"
e2e_stop

# Yes: every whole record is loaded, the 83 bytes are in SAMPLE.CUT.
e2e_start_on_logbook_prompt
e2e_send y
e2e_wait_for "MAIN MENU"
e2e_wait_for "Entries In Log = 3 "
cmp -s "$dir/whole.log" "$dir/SAMPLE.LOG" || e2e_fail "the whole records were not kept as they were"
cmp -s "$dir/tail.bin" "$dir/SAMPLE.CUT" || e2e_fail "SAMPLE.CUT does not hold the cut bytes"
echo "PASS: an incomplete last record is cut when asked and kept"
