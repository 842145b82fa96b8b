#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Contest mode on the real terminal: the switch shows the contest setup, then dupe-wbl runs
# from the main menu for the dupe sheet and for the contest log, with their files and prints.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_write_default_config "$dir"
# Three contest QSOs on 20 m CW, the third a repeat of the first; 20 Dec 2026 from 01:15 UTC.
python3 - "$dir/SAMPLE.LOG" <<'PY'
import struct, sys
def field(text, width):
    return text.ljust(width)[:width].encode("cp437")
def rec(call, mult, minute):
    day = 46376 + minute / 1440
    return (field(call, 12) + field("", 10) + field(mult, 15) + field("", 3) + field("", 20)
            + field("599", 10) + field("599", 10) + struct.pack("<dd", day, day)
            + field("14.025.00", 9) + field("CW", 4) + field("", 4) + field("", 1)
            + field("", 36) + field("", 12) + struct.pack("<i", 0))
data = rec("K1AA", "OH", 75) + rec("W2BB", "ENY", 76) + rec("K1AA", "OH", 77)
assert len(data) == 3 * 166
open(sys.argv[1], "wb").write(data)
PY
# The contest: its logbook SAMPLE, 3 points per CW QSO, separate dupe sheets, SECTION.
printf 'Test Contest,SAMPLE, 50 , 3 , 1 ,-1 ,599,599, 0 ,SECTION\r\n' >"$dir/CONTEST.ID"
E2E_BIN_DIR=$(dirname "$E2E_BIN")
[ -x "$E2E_BIN_DIR/dupe-wbl" ] || e2e_fail "dupe-wbl is not beside log-wbl"

e2e_start_at_main_menu "$dir"
e2e_send Right Up
e2e_wait_menu_bar "NORMAL mode - switch for CONTEST"
e2e_send Enter
e2e_wait_for "LOG-WBL CONTEST SETUP MENU"
e2e_wait_for "Contest NAME -"$'\xe2\x96\xba'"Test Contest"
e2e_send Escape
e2e_wait_for "Enter logbook name: SAMPLE"
e2e_send Enter
e2e_wait_for "CONTEST MODE"
e2e_wait_for "Run and print DUPE CHECKSHEET"

# The dupe sheet: one sheet (20 m digital), printed once and saved.
e2e_send Right Up Up Up
e2e_wait_menu_bar "Run and print DUPE CHECKSHEET"
e2e_send Enter
e2e_wait_for "LOG-WBL CONTEST MODULE"
e2e_wait_for "Ready the PRINTER and HIT A KEY."
e2e_send x
e2e_wait_for "Make another printer copy (Y/N)?"
e2e_send n
e2e_wait_for "Make an ASCII Disk File of the dupe sheet (Y/N)?"
e2e_send y
e2e_wait_for " HIT ANY KEY"
e2e_send x
e2e_wait_for "MAIN MENU"
[ -s "$dir/20Digita.DUP" ] || e2e_fail "no 20Digita.DUP"
grep -qF "K1AA     <-DUPE!" "$dir/20Digita.DUP" || e2e_fail "the repeat is not marked"
grep -qF "END OF DUPE CHECK-SHEET...  3 QSO's total - 1 DUPE(S) = 2 VALID QSO's." \
  "$dir/20Digita.DUP" || e2e_fail "dupe sheet totals"
cmp -s "$dir/20Digita.DUP" "$dir/LPT1.PRN" || e2e_fail "the printed sheet differs from the file"
[ "$(head -c 5 "$dir/TEMP-WBL")" = '"SAMP' ] || e2e_fail "hand-off file"

# The contest log.
e2e_send Up Up   # contest mode brings the bar back to automatic logging
e2e_wait_menu_bar "PRINT CONTEST entry logbook"
e2e_send Enter
e2e_wait_for "Put Printer ON LINE, Position Paper AT TOP OF FORM and HIT ANY KEY..."
e2e_send x
e2e_wait_for " HIT ANY KEY"
e2e_send x
e2e_wait_for "MAIN MENU"
grep -qF "T O T A L S : ___2___ ___6___" "$dir/SAMPLE.TXT" || e2e_fail "contest log totals"
grep -qF "____DUPE____" "$dir/SAMPLE.TXT" || e2e_fail "no DUPE in the contest log"
grep -qF "MULTIPLIER CHECKLIST" "$dir/LPT1.PRN" || e2e_fail "no multiplier checklist printed"
[ "$(grep -c "T O T A L S" "$dir/LPT1.PRN")" = 1 ] || e2e_fail "the contest log was not printed"
[ ! -e "$dir/SAMPLE.MPY" ] || e2e_fail "the multiplier list was left behind"
grep -qF "QSO: 14025 CW 2026-12-20 0115 Q9WBL         599        K1AA          599 OH" \
  "$dir/SAMPLE.CBR" || e2e_fail "Cabrillo QSO line"
echo "PASS: contest dupe sheet and contest log"
