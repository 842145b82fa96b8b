#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sorting a small logbook by CALLSIGN: with the save declined the main menu shows the sorted
# mark, the quick view is in callsign order and the .LOG is unchanged; sorted again and saved,
# the .LOG itself is in callsign order.
source "$(dirname "$0")/lib.sh"

fixture="$(dirname "$0")/../fixtures/review/THREE-QSOS.LOG"
field_at() { dd if="$1" bs=1 skip="$2" count="$3" 2>/dev/null; }
# The callsigns of the quick view's first three entries (columns 16 to 26).
quick_calls() { e2e_screen | sed -n '2,4p' | cut -c16-26 | tr -d ' ' | tr '\n' ' '; }

dir=$(e2e_tmpdir)
cp "$fixture" "$dir/SAMPLE.LOG"
log="$dir/SAMPLE.LOG"
e2e_start_at_main_menu "$dir"

# sort_by_callsign KEYS... - the keys that move the menu bar to the sort item first.
sort_by_callsign() {
  e2e_send "$@"
  e2e_wait_menu_bar "SORT logbook file by any field"
  e2e_send Enter
  e2e_wait_for " Logbook SORT by:"
  e2e_screen | grep -qF "DATE & TIME" || e2e_fail "the sort menu lacks DATE & TIME"
  e2e_send Enter
  e2e_wait_for " Ready (Y/N)?"
  e2e_send Y
  e2e_wait_for " Do you want to permanently SAVE this sorted log (Y/N)?"
  e2e_screen | grep -qF "Elapsed Time =" || e2e_fail "no elapsed time"
}

sort_by_callsign Right Up Up Up
e2e_send N
e2e_wait_for "MAIN MENU"
e2e_wait_for "╡ SORTED by CALLSIGN ╞"
cmp -s "$log" "$fixture" || e2e_fail "the declined save changed the logbook"
[ "$(stat -c %s "$dir/SAMPLE.IDX")" = 6 ] || e2e_fail "the sort index is not 3 entries"
[ "$(od -An -tu2 "$dir/SAMPLE.IDX" | tr -s ' ')" = " 1 3 2" ] || e2e_fail "sort index numbers"

# Quick view: left column, the same row.
e2e_send Left
e2e_wait_menu_bar "QUICK VIEW entries in SAMPLE"
e2e_send Enter
e2e_wait_for " TOTAL 3"
[ "$(quick_calls)" = "K1ABC K3GHI W2DEF " ] || e2e_fail "quick view order: $(quick_calls)"
e2e_send Escape
e2e_wait_for "MAIN MENU"

# The bar stays on the quick view; the sort is beside it. Sorted again, this time saved.
e2e_wait_menu_bar "QUICK VIEW entries in SAMPLE"
sort_by_callsign Right
e2e_send Y
e2e_wait_for "Sort finished..."
e2e_wait_for "HIT ANY KEY"
e2e_send Enter
e2e_wait_for "MAIN MENU"
e2e_screen | grep -qF "SORTED by" && e2e_fail "the sorted mark stays after the save"
[ "$(field_at "$log" 0 12)" = "K1ABC       " ] || e2e_fail "record 1 is not K1ABC"
[ "$(field_at "$log" 166 12)" = "K3GHI       " ] || e2e_fail "record 2 is not K3GHI"
[ "$(field_at "$log" 332 12)" = "W2DEF       " ] || e2e_fail "record 3 is not W2DEF"
[ "$(field_at "$log" 178 10)" = "$(field_at "$fixture" 344 10)" ] || e2e_fail "K3GHI lost its name"
cmp -s "$dir/SAMPLE.BAK" "$fixture" || e2e_fail "the backup is not the logbook before the save"

e2e_send Escape
e2e_wait_menu_bar "EXIT from program"
e2e_send Enter
e2e_wait_for "(Y/N)?"
e2e_send Y
e2e_wait_exit
echo "PASS: sort by callsign, declined and saved"
