#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# QSOs logged in WSJT-X reach the logbook over UDP: one while the logging screen is shown (the
# callsign being typed stays), one while a view is open (saved in order once the main menu is
# back), a duplicate reported, the dial frequency of a Status in the entry, and datagrams that
# are no QSO dropped without a trace on the screen. The .LOG is then checked byte by byte.
source "$(dirname "$0")/lib.sh"

send="$(dirname "$0")/wsjtx_send.py"
port=$(python3 -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
adif() {  # CALL TIME_ON FREQ
  printf '<call:%d>%s <gridsquare:4>EN52 <mode:3>FT8 <rst_sent:3>-10 <rst_rcvd:3>-12 <qso_date:8>20261221 <time_on:6>%s <qso_date_off:8>20261221 <time_off:6>%s <freq:9>%s <tx_pwr:2>50 <eor>' \
    "${#1}" "$1" "$2" "$2" "$3"
}

dir=$(e2e_tmpdir)
E2E_ENV="LOGWBL_WSJTX=127.0.0.1:$port" e2e_start_on_logbook "$dir"
e2e_open_logging
e2e_wait_cursor 2 14
e2e_type_to 2 16 "dl"

# Status in automatic entry without a radio port: the dial frequency and mode in the entry.
python3 "$send" "$port" status 7074000 FT8
e2e_wait_for "FREQUENCY -►7.074.00"
e2e_wait_for "MODE -►FT8"

python3 "$send" "$port" adif "$(adif K9XYZ 083100 14.075512)"
e2e_wait_for "WSJT-X: K9XYZ FT8 14.075 logged"
e2e_wait_for "<F1>  = Save QSO 2"
e2e_screen | grep -qF "CALLSIGN -►DL" || e2e_fail "the callsign being typed was lost"
# Typing goes on where it was.
e2e_type_to 2 19 "1ab"
e2e_wait_for "CALLSIGN -►DL1AB"
python3 "$send" "$port" qso K9XYZ 14075600 FT8 20261221083500
e2e_wait_for "WSJT-X: K9XYZ FT8 14.075 logged - DUPE"

# Datagrams that are no QSO: a wrong magic number, a cut one, a length past the end, a
# callsign of control bytes and invalid UTF-8. Nothing of them reaches the screen or the log.
python3 "$send" "$port" hex "deadbeef000000020000000c00000006575344582d58"
python3 "$send" "$port" hex "adbccbda00000002000000"
python3 "$send" "$port" hex "adbccbda000000020000000c00000006575344582d587fffffff3c63616c6c"
python3 "$send" "$port" adif "$(printf '<call:5>\033[2J\xff <qso_date:8>20261221 <time_on:4>0840 <eor>')"
e2e_wait_for "WSJT-X: QSO refused"
e2e_screen | grep -q '2J' && e2e_fail "raw datagram text on the screen"
e2e_screen | grep -qF "<F1>  = Save QSO 3" || e2e_fail "a refused QSO was counted"

# A QSO while a view is open waits for the main menu.
e2e_send Escape
e2e_wait_for "MAIN MENU"
e2e_send Up Up Up Enter
e2e_wait_for "K9XYZ"
python3 "$send" "$port" adif "$(adif W2AB 084500 7.075000)"
python3 "$send" "$port" adif "$(adif N3CD 084600 7.076000)"
[ "$(stat -c %s "$dir/SAMPLE.LOG")" = 332 ] || e2e_fail "a QSO was saved while the view was open"
e2e_send Escape
e2e_wait_for "MAIN MENU"
e2e_wait_for "WSJT-X: N3CD FT8 7.076 logged"
e2e_wait_for "Entries In Log = 4"
e2e_send Escape
e2e_wait_until e2e_menu_bar_on "EXIT from program"
e2e_send Enter
e2e_wait_for "(Y/N)?"
e2e_exit_with_yes

python3 - "$dir/SAMPLE.LOG" <<'PY' || e2e_fail "logbook bytes"
import struct, sys
data = open(sys.argv[1], "rb").read()
assert len(data) == 4 * 166, len(data)
def rec(n):
    r = data[(n - 1) * 166:n * 166]
    text = lambda o, w: r[o:o + w].decode("cp437")
    return {"call": text(0, 12), "sent": text(60, 10), "rcvd": text(70, 10),
            "start": struct.unpack("<d", r[80:88])[0], "freq": text(96, 9), "mode": text(105, 4),
            "power": text(109, 4)}
day = 46377  # 21 December 2026
calls = [rec(n)["call"] for n in range(1, 5)]
assert calls == ["K9XYZ       ", "K9XYZ       ", "W2AB        ", "N3CD        "], calls
a = rec(1)
assert a["freq"] == "14.075.51" and a["mode"] == "FT8 " and a["power"] == "50  ", a
assert a["sent"] == "-10       " and a["rcvd"] == "-12       ", a
assert abs(a["start"] - (day + (8 * 60 + 31) / 1440)) < 1e-6, a
assert rec(2)["freq"] == "14.075.60", rec(2)
assert rec(3)["freq"] == "7.075.00 " and rec(4)["freq"] == "7.076.00 ", (rec(3), rec(4))
PY
echo "PASS"
