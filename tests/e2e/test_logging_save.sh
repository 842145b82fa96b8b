#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Logging QSOs on the real terminal: one in automatic entry, one in manual entry with typed
# date and times; the .LOG file then holds exactly these two 166-byte records.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_start_at_main_menu "$dir"

# Automatic entry (the bar starts on it).
e2e_open_logging
e2e_wait_for "<F1>  = Save QSO 1"
# Each key waits for the cursor in the field it leads to (row and column of the field).
e2e_type_to 2 18 "w1aw"
e2e_key_to 4 17 Enter
e2e_wait_for "Start QSO: "
e2e_key_to 2 14 Up
e2e_key_to 2 18 End
for field in "4 17" "5 17" "7 10" "8 10" "9 11" "10 13" "12 15"; do
  e2e_key_to $field Down
done
e2e_type_to 12 20 "7.025"
e2e_key_to 13 10 Enter
e2e_type_to 13 12 "cw"
e2e_key_to 14 17 Enter
e2e_send F1
e2e_wait_for "Logged @ "
e2e_wait_for "<F1>  = Save QSO 2"
e2e_screen | grep -qF "W1AW" || e2e_fail "last station not shown"
e2e_send Escape
e2e_wait_for "MAIN MENU"

# Manual entry.
e2e_send Down Enter
e2e_wait_for "MANUAL ENTRY"
e2e_wait_cursor 2 14
e2e_type_to 2 19 "k1abc"
for field in "4 17" "5 17" "7 10"; do
  e2e_key_to $field Enter
done
e2e_type_to 7 13 "Ann"
for field in "8 10" "9 11" "10 13" "12 15"; do
  e2e_key_to $field Enter
done
e2e_key_to 12 15 BSpace
e2e_type_to 12 21 "14.025"
e2e_key_to 13 10 Enter
e2e_type_to 13 13 "usb"
for field in "14 17" "16 11" "17 16" "18 10" "12 35"; do
  e2e_key_to $field Enter
done
e2e_type_to 12 43 "121926"
e2e_wait_for " DATE -►12-19-26"
e2e_key_to 13 38 Enter
e2e_type_to 13 44 "2130"
e2e_key_to 14 38 Enter
e2e_type_to 14 44 "2145"
e2e_key_to 2 14 Enter
e2e_send F1
e2e_wait_for "Logged @ 21:30"
e2e_wait_for "<F1>  = Save QSO 3"
e2e_send Escape
e2e_wait_for "MAIN MENU"

python3 - "$dir/SAMPLE.LOG" <<'PY' || e2e_fail "logbook bytes"
import struct, sys
data = open(sys.argv[1], "rb").read()
assert len(data) == 2 * 166, len(data)
def rec(n):
    r = data[(n - 1) * 166:n * 166]
    text = lambda o, w: r[o:o + w].decode("cp437")
    return {
        "call": text(0, 12), "name": text(12, 10), "sent": text(60, 10), "rcvd": text(70, 10),
        "start": struct.unpack("<d", r[80:88])[0], "end": struct.unpack("<d", r[88:96])[0],
        "freq": text(96, 9), "mode": text(105, 4), "power": text(109, 4),
        "note": struct.unpack("<i", r[162:166])[0],
    }
a, b = rec(1), rec(2)
assert a["call"] == "W1AW        ", a
assert a["freq"] == "7.025    " and a["mode"] == "CW  ", a
assert a["power"] == "100 ", a
assert a["end"] >= a["start"] > 40000, a
assert b["call"] == "K1ABC       ", b
assert b["name"] == "Ann       ", b
assert b["freq"] == "14.025   " and b["mode"] == "USB ", b
assert b["sent"] == "59        " and b["rcvd"] == "59        ", b
day = 46375  # 19 December 2026
assert abs(b["start"] - (day + (21 * 60 + 30) / 1440)) < 1e-9, b["start"]
assert abs(b["end"] - (day + (21 * 60 + 45) / 1440)) < 1e-9, b["end"]
assert a["note"] == 0 and b["note"] == 0
PY

# Esc puts the bar on EXIT; Enter only once the bar is there (a quick Esc Enter is Alt+Enter).
e2e_send Escape
e2e_wait_menu_bar "EXIT from program"
e2e_send Enter
e2e_wait_for "(Y/N)?"
e2e_send Y
e2e_wait_exit
[ "$E2E_EXIT_STATUS" = 0 ] || e2e_fail "exit status $E2E_EXIT_STATUS"
echo "PASS: logging save"
