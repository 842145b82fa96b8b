#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Deleting in the sorted view: after a sort by CALLSIGN (save declined), K3GHI is entry 2 in
# sorted order but record 3 in the file; deleting it there and leaving with Esc removes
# exactly K3GHI from the .LOG.
source "$(dirname "$0")/lib.sh"

fixture="$(dirname "$0")/../fixtures/review/THREE-QSOS.LOG"
field_at() { dd if="$1" bs=1 skip="$2" count="$3" 2>/dev/null; }

dir=$(e2e_tmpdir)
cp "$fixture" "$dir/SAMPLE.LOG"
log="$dir/SAMPLE.LOG"
[ "$(field_at "$log" 332 12)" = "K3GHI       " ] || e2e_fail "the fixture's record 3 is not K3GHI"
e2e_start_at_main_menu "$dir"

e2e_send Right Up Up Up
e2e_wait_menu_bar "SORT logbook file by any field"
e2e_send Enter
e2e_wait_for " Logbook SORT by:"
e2e_send Enter
e2e_wait_for " Ready (Y/N)?"
e2e_send Y
e2e_wait_for " Do you want to permanently SAVE this sorted log (Y/N)?"
e2e_send N
e2e_wait_for "╡ SORTED by CALLSIGN ╞"

# Edit by callsign: the bar goes to the left column, bottom row.
e2e_send Left Down Down Down Down Down
e2e_wait_menu_bar "EDIT an entry - based on callsign"
e2e_send Enter
e2e_wait_for "Enter a CALLSIGN pattern for EDIT"
e2e_send_text "K3"
e2e_send Enter
e2e_wait_for "EDIT Entry # 2"
e2e_wait_for "<F4> = Edit ANOTHER CALL"
e2e_screen | grep -qF "CALLSIGN -►K3GHI" || e2e_fail "entry 2 in sorted order is not K3GHI"
e2e_send F2
e2e_wait_for "(Y/N)?"
e2e_send Y
e2e_wait_for " This Entry has been DELETED ! "
e2e_send Escape
e2e_wait_for "MAIN MENU"
e2e_wait_for "Entries In Log = 2"
e2e_screen | grep -qF "SORTED by" && e2e_fail "the sorted view stays after the compaction"

[ "$(stat -c %s "$log")" = 498 ] || e2e_fail "the logbook changed its length"
[ "$(field_at "$log" 0 12)" = "K1ABC       " ] || e2e_fail "record 1 is not K1ABC"
[ "$(field_at "$log" 166 12)" = "W2DEF       " ] || e2e_fail "record 2 is not W2DEF"
[ "$(field_at "$log" 332 12)" = "            " ] || e2e_fail "record 3 is not a free slot"

e2e_send Escape
e2e_wait_menu_bar "EXIT from program"
e2e_send Enter
e2e_wait_for "(Y/N)?"
e2e_send Y
e2e_wait_exit
echo "PASS: deleting in the sorted view"
