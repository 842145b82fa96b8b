#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A search by CALLSIGN to the screen, to a new logbook file and to the printer file LPT1.PRN.
source "$(dirname "$0")/lib.sh"

fixture="$(dirname "$0")/../fixtures/review/THREE-QSOS.LOG"

# callsign_pattern TEXT - the field menu's first item, no second one, and the pattern.
callsign_pattern() {
  e2e_wait_for " Logbook SEARCH by:"
  e2e_send Enter
  e2e_wait_for "for a SECOND search item"
  e2e_send Enter
  e2e_wait_for " CALLSIGN pattern to search for:"
  e2e_send_text "$1"
  e2e_send Enter
}

dir=$(e2e_tmpdir)
cp "$fixture" "$dir/SAMPLE.LOG"
e2e_start_at_main_menu "$dir"

# To the screen: the header and the two matching QSOs in detail.
e2e_open_search
e2e_send Enter
callsign_pattern "k"
e2e_wait_for "End of search ( 2 entries matched )"
screen=$(e2e_screen)
grep -qF " Logbook SEARCH for {K} in CALLSIGN Field" <<<"$screen" || e2e_fail "the header"
grep -qE "^ +K1ABC +BOSTON" <<<"$screen" || e2e_fail "K1ABC not shown"
grep -qE "^ +K3GHI +ERIE" <<<"$screen" || e2e_fail "K3GHI not shown"
grep -qF "W2DEF" <<<"$screen" && e2e_fail "W2DEF does not match"
grep -qF "<F1> = Edit   ...Hit any key for menu" <<<"$screen" || e2e_fail "the end line"
e2e_send x
e2e_wait_for "MAIN MENU"

# To a new logbook file: MATCHES.LOG holds the two QSOs, byte for byte as in the logbook.
e2e_open_search
e2e_send Up
e2e_wait_until e2e_box_bar_on "Disk File"
e2e_send Enter
e2e_wait_for "Enter FILENAME to be stored"
e2e_send_text "matches"
e2e_send Enter
callsign_pattern "K"
e2e_wait_for "End of search ( 2 entries matched )"
e2e_send x
e2e_wait_for "MAIN MENU"
out="$dir/MATCHES.LOG"
[ -f "$out" ] || e2e_fail "MATCHES.LOG not written"
[ "$(stat -c %s "$out")" = 332 ] || e2e_fail "MATCHES.LOG is not two records long"
cmp -s <(head -c 166 "$out") <(head -c 166 "$fixture") || e2e_fail "record 1 is not K1ABC's"
cmp -s <(tail -c 166 "$out") <(tail -c 166 "$fixture") || e2e_fail "record 2 is not K3GHI's"

# To the printer: the header line, the page text and the detailed entries.
e2e_open_search
e2e_send Down
e2e_wait_until e2e_box_bar_on "Printer"
e2e_send Enter
callsign_pattern "W2"
e2e_wait_for " Enter text to print at top of each page "
e2e_send_text "FOUND"
e2e_send Enter
e2e_wait_for "End of search ( 1 entries matched )"
e2e_send x
e2e_wait_for "MAIN MENU"
prn="$dir/LPT1.PRN"
[ -f "$prn" ] || e2e_fail "nothing printed"
header=$' Logbook SEARCH for {W2} in CALLSIGN Field\r\n'
page_text="$(printf '%38s' '')FOUND"$'\r\n'
cmp -s <(head -c $((${#header} + ${#page_text})) "$prn") <(printf '%s%s' "$header" "$page_text") ||
  e2e_fail "the header line and the page text"
grep -qF "W2DEF" "$prn" || e2e_fail "W2DEF not printed"
grep -qF "K1ABC" "$prn" && e2e_fail "K1ABC printed"
echo "PASS: search by callsign"
