#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A logbook print run of all QSOs to the printer file LPT1.PRN: the range screen, the ready
# key, the page text, and the printed single-line page.
source "$(dirname "$0")/lib.sh"

fixture="$(dirname "$0")/../fixtures/review/THREE-QSOS.LOG"

dir=$(e2e_tmpdir)
cp "$fixture" "$dir/SAMPLE.LOG"
e2e_start_at_main_menu "$dir"

e2e_send Up
e2e_wait_menu_bar "QSL LABELS output to printer"
e2e_send Up
e2e_wait_menu_bar "PRINT logbook record pages"
e2e_send Enter
e2e_wait_for " Logbook Print "
e2e_wait_for "Print QSOs from number [ 1 ] to [ 3 ]"
e2e_wait_for "SINGLE LINE... hit <F1> for DETAILED"
e2e_send Up
e2e_wait_until e2e_box_bar_on "Print ALL QSOs in the logbook file"
e2e_send Enter
e2e_wait_for "When ready to print... HIT ANY KEY"
e2e_send x
e2e_wait_for " Enter text to print at top of each page "
e2e_send_text "MY LOG"
e2e_send Enter
e2e_wait_for "MAIN MENU"

out="$dir/LPT1.PRN"
[ -f "$out" ] || e2e_fail "nothing printed"
cmp -s <(head -c 45 "$out") <(printf '%37sMY LOG\r\n' '') || e2e_fail "the centred page text line"
[ "$(tail -c +46 "$out" | head -c 80)" = "$(printf '%80s' '' | tr ' ' '-')" ] ||
  e2e_fail "the rule under the page text"
tail -c +126 "$out" | head -c 80 | grep -q "^DATE     TIME  STATION    FREQ" || e2e_fail "headings"
# Page text line, rule, headings with their empty line, three entries; no footer, no form feed.
[ "$(stat -c %s "$out")" = $((45 + 80 + 80 + 2 + 3 * 80)) ] || e2e_fail "printed length"
for call in K1ABC W2DEF K3GHI; do grep -qF "$call" "$out" || e2e_fail "$call not printed"; done
grep -q $'\f' "$out" && e2e_fail "a form feed after the last page"
echo "PASS: logbook print"
