#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A logbook of seven QSOs sorted by CALLSIGN (the save declined), then searched for "Q9" by
# CALLSIGN: the screen shows the three stations that hold Q9 at their sorted entry numbers,
# and QSL labels with the status update print and change exactly those three.
source "$(dirname "$0")/lib.sh"

field_at() { dd if="$1" bs=1 skip="$2" count="$3" 2>/dev/null; }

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
log="$dir/SAMPLE.LOG"
# In file order; sorted by callsign: K1ZZ Q1ABC Q9ABC Q9ZZ QA1ABC QQ9X W1AW. Every QSL
# STATUS is R.
python3 - "$log" <<'PY'
import struct, sys
calls = ["Q9ABC", "W1AW", "QA1ABC", "QQ9X", "K1ZZ", "Q1ABC", "Q9ZZ"]
with open(sys.argv[1], "wb") as f:
    for n, call in enumerate(calls, 1):
        start = 33958 + (14 * 60 + n) / 1440
        f.write(call.ljust(12).encode() + b"NAME".ljust(10) + b"CITY".ljust(15) + b"PA " +
                b"USA".ljust(20) + b"599".ljust(10) + b"579".ljust(10) +
                struct.pack("<dd", start, start) + b"14.025".ljust(9) + b"CW  " + b"100 " +
                b"R" + b" " * 36 + b" " * 12 + struct.pack("<i", 0))
PY
cp "$log" "$dir/before.log"
e2e_start_on_logbook "$dir"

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

# To the screen: Q9ABC, Q9ZZ and QQ9X with their entry numbers in the sorted view.
e2e_send Down
e2e_wait_menu_bar "SEARCH log - Print/File/QSL options"
e2e_send Enter
e2e_wait_for " SEARCH results output to:"
e2e_wait_until e2e_box_bar_on "Screen"
e2e_send Enter
callsign_pattern "Q9"
e2e_wait_for "End of search ( 3 entries matched )"
screen=$(e2e_screen)
shown=$(grep -E '^     [A-Z0-9]+ +CITY' <<<"$screen" | awk '{printf "%s ", $1}')
[ "$shown" = "Q9ABC Q9ZZ QQ9X " ] || e2e_fail "the stations shown: $shown"
[ "$(grep -oE '^[0-9]+ ' <<<"$screen" | tr -d ' ' | tr '\n' ' ')" = "3 4 6 " ] ||
  e2e_fail "the entry numbers shown"
e2e_send x
e2e_wait_for "MAIN MENU"

# QSL labels with the status update: the same three, and only their status changes.
e2e_open_search
e2e_send Down
e2e_wait_until e2e_box_bar_on "Printer"
e2e_send Down
e2e_wait_until e2e_box_bar_on "QSL Labels"
e2e_send Enter
callsign_pattern "Q9"
e2e_wait_for " Label Options "
e2e_send Enter
e2e_wait_for " Update QSL STATUS in the log (Y/N)?"
e2e_send Y
e2e_wait_for "Bottom line of text on label now reads:"
e2e_send Enter
e2e_wait_for "End of search ( 3 entries matched )"
e2e_send x
e2e_wait_for "MAIN MENU"
prn="$dir/LPT1.PRN"
[ -f "$prn" ] || e2e_fail "no labels printed"
for call in Q9ABC Q9ZZ QQ9X; do
  [ "$(grep -c "$call " "$prn")" = 1 ] || e2e_fail "one label for $call"
done
for call in K1ZZ Q1ABC QA1ABC W1AW; do
  grep -qF "$call " "$prn" && e2e_fail "a label for $call"
done
status=""
for n in 0 1 2 3 4 5 6; do status+=$(field_at "$log" $((n * 166 + 113)) 1); done
[ "$status" = "XRRXRRX" ] || e2e_fail "QSL STATUS of the records: $status"
cmp -s <(head -c 113 "$log") <(head -c 113 "$dir/before.log") || e2e_fail "record 1 changed"

e2e_send Escape
e2e_wait_menu_bar "EXIT from program"
e2e_send Enter
e2e_wait_for "(Y/N)?"
e2e_exit_with_yes
echo "PASS: a callsign search in a sorted view"
