#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A small logbook viewed in detail and quick view, one QSO changed and saved with F1,
# another deleted with F2, and the .LOG file checked after leaving with Esc.
source "$(dirname "$0")/lib.sh"

fixture="$(dirname "$0")/../fixtures/review/THREE-QSOS.LOG"

# field_at FILE OFFSET WIDTH - bytes of the file as text.
field_at() { dd if="$1" bs=1 skip="$2" count="$3" 2>/dev/null; }

dir=$(e2e_tmpdir)
cp "$fixture" "$dir/SAMPLE.LOG"
e2e_start_at_main_menu "$dir"

# Detail view: the menu bar starts on automatic logging (row 15); the view is four rows up.
e2e_send Up Up Up Up Enter
e2e_wait_for "<Home><End> = Position"
screen=$(e2e_screen)
grep -qF "NO.  CALL/NAME   QTH" <<<"$screen" || e2e_fail "detail headings missing"
grep -qE "^     K1ABC       BOSTON          12-20-92  14:00:00     599        S" <<<"$screen" ||
  e2e_fail "first detailed line of K1ABC"
grep -qE "^     MARY        NY              7.180     15:12:00     57         LSB      100" \
  <<<"$screen" || e2e_fail "second detailed line of W2DEF"
grep -qE "^3    T3          USA                       THIRD" <<<"$screen" ||
  e2e_fail "third detailed line of K3GHI"
e2e_send Escape
e2e_wait_for "MAIN MENU"

# Quick view, one row below.
e2e_send Down Enter
e2e_wait_for " TOTAL 3"
grep -qE "^12-21-92 15:00 W2DEF      7.180 LSB  59   57    ALBANY, NY USA" <<<"$(e2e_screen)" ||
  e2e_fail "single-line layout of W2DEF"
e2e_send Escape
e2e_wait_for "MAIN MENU"

# Edit by callsign: W2 matches one QSO, which opens at once.
e2e_send Down Down Down Down Down Enter
e2e_wait_for "Enter a CALLSIGN pattern for EDIT"
e2e_send_text "W2"
e2e_send Enter
e2e_wait_for "EDIT Entry # 2"
e2e_wait_for "<F4> = Edit ANOTHER CALL"
e2e_send_text "W2XYZ"
e2e_send F1
e2e_wait_for " (Changed) "
e2e_send PageUp
e2e_wait_for "EDIT Entry # 1"
e2e_send F2
e2e_wait_for "(Y/N)?"
e2e_send Y
e2e_wait_for " This Entry has been DELETED ! "
e2e_send Escape
e2e_wait_for "MAIN MENU"

log="$dir/SAMPLE.LOG"
[ "$(stat -c %s "$log")" = 498 ] || e2e_fail "the logbook changed its length"
[ "$(field_at "$log" 0 12)" = "W2XYZ       " ] || e2e_fail "record 1 is not the changed W2XYZ"
[ "$(field_at "$log" 12 10)" = "MARY      " ] || e2e_fail "record 1 lost its other fields"
[ "$(field_at "$log" 166 12)" = "K3GHI       " ] || e2e_fail "record 2 is not K3GHI"
[ "$(field_at "$log" 332 12)" = "            " ] || e2e_fail "record 3 is not a free slot"
# The first deletion made the backup: the logbook after the save, before the deletion.
bak="$dir/SAMPLE.BAK"
[ "$(stat -c %s "$bak")" = 498 ] || e2e_fail "backup length"
[ "$(field_at "$bak" 0 12)" = "K1ABC       " ] || e2e_fail "backup lost the deleted QSO"
[ "$(field_at "$bak" 166 12)" = "W2XYZ       " ] || e2e_fail "backup lacks the saved change"
e2e_screen | grep -qF "Entries In Log = 2" || e2e_fail "the menu does not count 2 entries"

e2e_send Escape
e2e_wait_menu_bar "EXIT from program"
e2e_send Enter
e2e_wait_for "(Y/N)?"
e2e_send Y
e2e_wait_exit
echo "PASS: review view, edit and delete"
