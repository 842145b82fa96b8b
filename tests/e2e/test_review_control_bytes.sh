#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Control bytes stored in a QSO (a CR, a LF, an escape sequence in its city) are shown as
# their code page 437 glyphs in the detail and quick views; the layout does not move and no
# byte reaches the terminal as a control.
source "$(dirname "$0")/lib.sh"

fixture="$(dirname "$0")/../fixtures/review/THREE-QSOS.LOG"
dir=$(e2e_tmpdir)
cp "$fixture" "$dir/SAMPLE.LOG"
# The CITY of record 1 (offset 22, 15 bytes).
printf 'BOS\r\nTON\033[2J   ' | dd of="$dir/SAMPLE.LOG" bs=1 seek=22 conv=notrunc 2>/dev/null
e2e_start_at_main_menu "$dir"

# Detail view, four rows above automatic logging. CP437 0Dh is ♪, 0Ah ◙, 1Bh ←.
e2e_send Up Up Up Up Enter
e2e_wait_for "<Home><End> = Position"
screen=$(e2e_screen)
row=$(grep -nF "     K1ABC       BOS♪◙TON←[2J    12-20-92  14:00:00     599        S" <<<"$screen" |
  cut -d: -f1)
[ -n "$row" ] || e2e_fail "first detailed line of K1ABC with the glyphs in its city"
sed -n "$((row + 1))p" <<<"$screen" | grep -qE "^     JOHN        MA  " ||
  e2e_fail "second detailed line not on the next row"
grep -qE "^     W2DEF " <<<"$screen" || e2e_fail "the next entry moved"
grep -qF "NO.  CALL/NAME   QTH" <<<"$screen" || e2e_fail "the headings were cleared"
e2e_send Escape
e2e_wait_for "MAIN MENU"

# Quick view, one row below: one line per entry.
e2e_send Down Enter
e2e_wait_for " TOTAL 3"
screen=$(e2e_screen)
sed -n 2p <<<"$screen" | grep -qF "12-20-92 14:00 K1ABC      14.02 CW   599  579   BOS♪◙TON←[2J, MA USA" ||
  e2e_fail "single-line layout of K1ABC"
sed -n 3p <<<"$screen" | grep -qE "^12-21-92 15:00 W2DEF " || e2e_fail "W2DEF not on the next row"
e2e_send Escape
e2e_wait_for "MAIN MENU"
echo "ok"
