#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A printer that fails gives "Printer Fault" and loses nothing: a printer command that ends
# with an error status after a logbook print, and a printer file on a disk that fills up in
# the middle of a search of every logbook. After that fault the loaded logbook keeps its own
# count, and the next QSO is saved right behind its last one.
source "$(dirname "$0")/lib.sh"

fixture="$(dirname "$0")/../fixtures/review/THREE-QSOS.LOG"

# The F2 option of the search output menu shows YES highlighted.
all_logbooks_on() { e2e_screen_attrs | grep -qE -- $'logbooks\\? \e\\[30m\e\\[47m YES'; }

# A printer command that reads everything and then fails.
dir=$(e2e_tmpdir)
cp "$fixture" "$dir/SAMPLE.LOG"
E2E_ENV="LOGWBL_PRINTER=|cat>/dev/null;false" e2e_start_at_main_menu "$dir"
e2e_send Up
e2e_wait_menu_bar "QSL LABELS output to printer"
e2e_send Up
e2e_wait_menu_bar "PRINT logbook record pages"
e2e_send Enter
e2e_wait_for "Print QSOs from number [ 1 ] to [ 3 ]"
e2e_send Up
e2e_wait_until e2e_box_bar_on "Print ALL QSOs in the logbook file"
e2e_send Enter
e2e_wait_for "When ready to print... HIT ANY KEY"
e2e_send x
e2e_wait_for " Enter text to print at top of each page "
e2e_send Enter
e2e_wait_for "╡Printer Fault╞"
e2e_wait_for "MAIN MENU"
e2e_stop

# A printer file on a disk with one free block; the search prints far more than that.
dir=$(e2e_tmpdir)
disk="$dir/disk"
mkdir "$disk"
if ! mount -t tmpfs -o size=64k tmpfs "$disk" 2>/dev/null; then
  e2e_skip "cannot mount a tmpfs here (needs root and mount rights)"
fi
cleanup_disk() {
  e2e_stop
  umount "$disk" 2>/dev/null || umount -l "$disk" 2>/dev/null || true
  _e2e_cleanup
}
trap cleanup_disk EXIT
cp "$fixture" "$dir/SAMPLE.LOG"
e2e_records 40 "$dir/A.LOG"            # searched first: 40 matches of "K"
dd if=/dev/zero of="$disk/fill" bs=4k count=15 >/dev/null 2>&1
E2E_ENV="LOGWBL_PRINTER=$disk/LPT1.PRN" e2e_start_at_main_menu "$dir"
e2e_wait_for "Entries In Log = 3"
e2e_open_search
e2e_send F2
e2e_wait_until all_logbooks_on
e2e_send Down
e2e_wait_until e2e_box_bar_on "Printer"
e2e_send Enter
e2e_wait_for " Logbook SEARCH by:"
e2e_send Enter
e2e_wait_for "for a SECOND search item"
e2e_send Enter
e2e_wait_for " CALLSIGN pattern to search for:"
e2e_send_text "K"
e2e_send Enter
e2e_wait_for " Enter text to print at top of each page "
e2e_send Enter
e2e_wait_for "╡Printer Fault╞"
[ -s "$disk/LPT1.PRN" ] || e2e_fail "the fault came before anything was printed"
e2e_wait_for "Entries In Log = 3 "
e2e_screen | grep -qF "Last Entry = K3GHI" || e2e_fail "the last entry is not the logbook's own"

e2e_send Left
e2e_wait_menu_bar "PRINT logbook record pages"
e2e_send Down
e2e_wait_menu_bar "QSL LABELS output to printer"
e2e_send Down
e2e_wait_menu_bar "LOG new entries - AUTOMATIC mode"
e2e_open_logging
e2e_save_qso "W9NEW"
e2e_wait_for "Logged @ "
[ "$(stat -c %s "$dir/SAMPLE.LOG")" = $((4 * 166)) ] || e2e_fail "the QSO is not record 4"
[ "$(tail -c 166 "$dir/SAMPLE.LOG" | head -c 12)" = "W9NEW       " ] || e2e_fail "record 4 is not W9NEW"
cmp -s <(head -c $((3 * 166)) "$dir/SAMPLE.LOG") "$fixture" || e2e_fail "the old QSOs changed"
echo "PASS: printer fault midway"
