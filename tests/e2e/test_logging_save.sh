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
e2e_send_text "w1aw"
e2e_send Enter
e2e_wait_for "Start QSO: "
e2e_send Up
e2e_send End
e2e_send Down Down Down Down Down Down Down
e2e_send_text "7.025"
e2e_send Enter
e2e_send_text "cw"
e2e_send Enter
e2e_send F1
e2e_wait_for "Logged @ "
e2e_wait_for "<F1>  = Save QSO 2"
e2e_screen | grep -qF "W1AW" || e2e_fail "last station not shown"
e2e_send Escape
e2e_wait_for "MAIN MENU"

# Manual entry.
e2e_send Down Enter
e2e_wait_for "MANUAL ENTRY"
e2e_send_text "k1abc"
e2e_send Enter Enter Enter
e2e_send_text "Ann"
e2e_send Enter Enter Enter Enter
e2e_send BSpace
e2e_send_text "14.025"
e2e_send Enter
e2e_send_text "usb"
e2e_send Enter Enter Enter Enter Enter
e2e_wait_for " DATE -"
e2e_send_text "121926"
e2e_send Enter
e2e_send_text "2130"
e2e_send Enter
e2e_send_text "2145"
e2e_send Enter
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
for ((i = 0; i < 100; i++)); do
  tmux -L "$E2E_SOCKET" capture-pane -p -e -t e2e | grep -q $'\e\[30m\e\[47mEXIT from program' && break
  sleep 0.1
done
e2e_send Enter
e2e_wait_for "(Y/N)?"
e2e_send Y
e2e_wait_exit
[ "$E2E_EXIT_STATUS" = 0 ] || e2e_fail "exit status $E2E_EXIT_STATUS"
echo "PASS: logging save"
