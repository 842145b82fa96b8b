#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A callsign worked before shows "QSO'd before!" with the earlier QSO and copies its name;
# an unfinished entry survives Esc to the main menu and back.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
# One earlier QSO with W1XYZ: 5 March 2025, 579/589 on 14.025 CW, name BOB.
python3 - "$dir/SAMPLE.LOG" <<'PY'
import struct, sys
def field(text, width):
    return text.ljust(width)[:width].encode("cp437")
day = 45721 + 10.5 / 24  # 5 March 2025 10:30
rec = (field("W1XYZ", 12) + field("BOB", 10) + field("Boston", 15) + field("MA", 3)
       + field("USA", 20) + field("579", 10) + field("589", 10)
       + struct.pack("<dd", day, day + 0.01) + field("14.025", 9) + field("CW", 4)
       + field("100", 4) + field("X", 1) + field("", 36) + field("", 12) + struct.pack("<i", 0))
assert len(rec) == 166
open(sys.argv[1], "wb").write(rec)
PY
e2e_start_at_main_menu "$dir"
e2e_open_logging

e2e_wait_cursor 2 14
e2e_type_to 2 19 "w1xyz"
e2e_send Enter
e2e_wait_for " QSO'd before! "
e2e_wait_for "DATE: 03-05-25"
e2e_wait_for "SENT: 579"
e2e_wait_for "RCVD: 589"
e2e_wait_for "FREQ: 14.02 MHz."
e2e_wait_for "MODE: CW"
e2e_wait_for "NAME -"$'\xe2\x96\xba'"BOB"
e2e_wait_for "Exchanged"

# Another station: the box goes away.
e2e_key_to 2 14 Up
e2e_type_to 2 20 "ve3abc"
e2e_key_to 4 17 Enter
e2e_wait_gone " QSO'd before! "
e2e_send_text "57"
e2e_wait_for "REPORT SENT -"$'\xe2\x96\xba'"57"

# Esc to the menu and back: the unfinished entry is still there, nothing was written.
e2e_send Escape
e2e_wait_for "MAIN MENU"
e2e_open_logging
e2e_wait_for "CALLSIGN -"$'\xe2\x96\xba'"VE3ABC"
e2e_wait_for "REPORT SENT -"$'\xe2\x96\xba'"57"
[ "$(stat -c %s "$dir/SAMPLE.LOG")" = 166 ] || e2e_fail "something was written"
echo "PASS: logging dupe and keep entry"
