#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The test sender of WSJT-X messages checked against WSJT-X's own reference receiver
# (udp_daemon, built from WSJT-X's code): it must print the Status and the QSO sent.
source "$(dirname "$0")/lib.sh"

command -v udp_daemon >/dev/null || e2e_skip "udp_daemon (Debian package wsjtx) not installed"
send="$(dirname "$0")/wsjtx_send.py"
port=$(python3 -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
out="$E2E_TMP/daemon.out"
QT_QPA_PLATFORM=offscreen udp_daemon -p "$port" >"$out" 2>&1 &
daemon=$!
trap 'kill $daemon 2>/dev/null; _e2e_cleanup' EXIT
# The daemon is ready once it reports the heartbeat's sender.
for _ in $(seq 1 100); do
  python3 "$send" "$port" heartbeat
  grep -q "Discovered WSJT-X instance" "$out" && break
  sleep 0.1
done
grep -q "Discovered WSJT-X instance" "$out" || e2e_fail "udp_daemon never saw the heartbeat: $(cat "$out")"
python3 "$send" "$port" status 14074000 FT8
python3 "$send" "$port" qso K9XYZ 14075512 FT8 20261221083000 EN52 -05 -07
python3 "$send" "$port" adif '<call:5>W1ABC <mode:3>FT8 <qso_date:8>20261221 <time_on:6>083100 <eor>'
e2e_wait_until grep -qF 'ADIF: "<call:5>W1ABC' "$out"
grep -qF "Dial frequency changed to 14074000" "$out" || e2e_fail "status: $(cat "$out")"
grep -qF "Mode changed to FT8" "$out" || e2e_fail "status mode: $(cat "$out")"
grep -qF 'time_on: QDateTime(2026-12-21 08:30:00.000 UTC Qt::UTC) time_off: QDateTime(2026-12-21 08:31:00.000 UTC Qt::UTC) dx_call: "K9XYZ" grid: "EN52" freq: 14075512 mode: "FT8" rpt_sent: "-05" rpt_rcvd: "-07"' "$out" ||
  e2e_fail "QSO logged: $(cat "$out")"
echo "PASS"
