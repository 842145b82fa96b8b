#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A logbook that may only be read, in a directory that may be written (another user's file):
# QSL labels with the status update, a deletion and the permanent save of a sort are each
# refused with "READ-ONLY: saving refused", and the file keeps its bytes, inode and owner.
source "$(dirname "$0")/lib.sh"

fixture="$(dirname "$0")/../fixtures/review/THREE-QSOS.LOG"

dir=$(e2e_tmpdir)
log="$dir/SAMPLE.LOG"
cp "$fixture" "$log"
e2e_write_default_config "$dir"
chmod 644 "$log"
chmod 777 "$dir"
if [ "$(id -u)" = 0 ]; then
  # Root writes into any file: the program runs as nobody, for whom root's logbook may only
  # be read.
  command -v setpriv >/dev/null || e2e_skip "setpriv is missing"
  chmod 755 "$E2E_TMP"
  wrapper="$E2E_TMP/as-nobody"
  printf '#!/bin/sh\nexec setpriv --reuid=65534 --regid=65534 --clear-groups -- %q "$@"\n' \
    "$E2E_BIN" >"$wrapper"
  chmod 755 "$wrapper"
  E2E_BIN=$wrapper
else
  chmod 444 "$log"
fi
identity() { stat -c '%u %i %a %s' "$log"; }
before=$(identity)
unchanged() {
  cmp -s "$log" "$fixture" || e2e_fail "$1: the logbook changed"
  [ "$(identity)" = "$before" ] || e2e_fail "$1: the logbook is another file now: $(identity)"
}

e2e_start "$dir" SAMPLE
e2e_wait_for "MAIN MENU"
e2e_wait_for "╡READ-ONLY: saving refused╞"

# QSL labels from a search, with the status update: refused before a label is printed.
e2e_open_search
e2e_send Down
e2e_wait_until e2e_box_bar_on "Printer"
e2e_send Down
e2e_wait_until e2e_box_bar_on "QSL Labels"
e2e_send Enter
e2e_wait_for " Logbook SEARCH by:"
e2e_send Enter
e2e_wait_for "for a SECOND search item"
e2e_send Enter
e2e_wait_for " CALLSIGN pattern to search for:"
e2e_send_text "K"
e2e_send Enter
e2e_wait_for " Label Options "
e2e_send Enter
e2e_wait_for " Update QSL STATUS in the log (Y/N)?"
e2e_send Y
e2e_wait_for "MAIN MENU"
e2e_wait_for "╡READ-ONLY: saving refused╞"
[ -s "$dir/LPT1.PRN" ] && e2e_fail "labels were printed"
unchanged "the labels"

# A deletion: the edit screen marks it, leaving it is refused.
e2e_send Left Down Down Down Down
e2e_wait_menu_bar "EDIT an entry - based on callsign"
e2e_send Enter
e2e_wait_for "Enter a CALLSIGN pattern for EDIT"
e2e_send_text "W2"
e2e_send Enter
e2e_wait_for "EDIT Entry # 2"
e2e_send F2
e2e_wait_for "(Y/N)?"
e2e_send Y
e2e_wait_for " This Entry has been DELETED ! "
e2e_send Escape
e2e_wait_for "MAIN MENU"
e2e_wait_for "╡READ-ONLY: saving refused╞"
e2e_wait_for "Entries In Log = 3"
unchanged "the deletion"
# The edit screen's backup after the first deletion; a refused save makes no new one.
backup=$(stat -c %i "$dir/SAMPLE.BAK" 2>/dev/null)

# The sort's permanent save: refused on the sort screen; the sorted view stays.
e2e_send Right Up Up Up Up Up
e2e_wait_menu_bar "SORT logbook file by any field"
e2e_send Enter
e2e_wait_for " Logbook SORT by:"
e2e_send Enter
e2e_wait_for " Ready (Y/N)?"
e2e_send Y
e2e_wait_for " Do you want to permanently SAVE this sorted log (Y/N)?"
e2e_send Y
e2e_wait_for "READ-ONLY: saving refused"
e2e_wait_for "HIT ANY KEY"
e2e_send Enter
e2e_wait_for "╡ SORTED by CALLSIGN ╞"
unchanged "the sorted save"
[ "$(stat -c %i "$dir/SAMPLE.BAK" 2>/dev/null)" = "$backup" ] ||
  e2e_fail "a backup was made for the refused save"

e2e_send Escape
e2e_wait_menu_bar "EXIT from program"
e2e_send Enter
e2e_wait_for "(Y/N)?"
e2e_exit_with_yes
echo "PASS: a read-only logbook is never rewritten"
