#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two positions of one group on a mosquitto of the test's own: a QSO on A is a dupe on B, with
# A named; the broker stopped and started again (with persistence) while A logs three QSOs: B
# has them afterwards; a third position started later has the whole group; messages that are
# no QSO published by the test never reach a screen, a talk line arrives cleaned; no position
# writes another's QSOs into its own logbook.
source "$(dirname "$0")/lib.sh"

broker=$(command -v mosquitto || echo /usr/sbin/mosquitto)
[ -x "$broker" ] || e2e_skip "mosquitto is not installed"
command -v mosquitto_pub >/dev/null || e2e_skip "mosquitto_pub (mosquitto-clients) is not installed"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
conf="$E2E_TMP/mosquitto.conf"
mkdir -p "$E2E_TMP/broker"
printf 'listener %s 127.0.0.1\nallow_anonymous true\npersistence true\npersistence_location %s/\n' \
  "$port" "$E2E_TMP/broker" >"$conf"
start_broker() {
  "$broker" -c "$conf" >>"$E2E_TMP/broker.log" 2>&1 &
  broker_pid=$!
  e2e_wait_until python3 -c "import socket; socket.create_connection(('127.0.0.1', $port), 1)"
}
stop_broker() { kill "$broker_pid"; wait "$broker_pid" 2>/dev/null || true; }
start_broker
trap 'kill $broker_pid 2>/dev/null; _e2e_cleanup' EXIT

url="mqtt://127.0.0.1:$port/FD"
# on NAME: the following e2e_* calls drive that position.
declare -A socket status
on() { E2E_SOCKET=${socket[$1]}; E2E_STATUS_FILE=${status[$1]}; }
start_position() {
  local name=$1 dir
  dir=$(e2e_tmpdir)
  E2E_ENV="LOGWBL_NETWORK=$url LOGWBL_STATION=$name" e2e_start_on_logbook "$dir"
  socket[$name]=$E2E_SOCKET
  status[$name]=$E2E_STATUS_FILE
  eval "dir_$name=$dir"
  e2e_open_logging
  e2e_wait_cursor 2 14
}

# save CALL N: logs CALL on the current position as its QSO N (the band is asked once).
saved_or_band() { _e2e_screen_has "Choose the BAND for this QSO:" || _e2e_screen_has "$1"; }
save() {
  local next="<F1>  = Save QSO $(($2 + 1))"
  e2e_send_text "$1"
  e2e_wait_for "CALLSIGN -►$1"
  e2e_send F1
  e2e_wait_until saved_or_band "$next"
  if _e2e_screen_has "Choose the BAND for this QSO:"; then e2e_send Enter; fi
  e2e_wait_for "$next"
  e2e_wait_cursor 2 14
}

start_position A
e2e_wait_for "NET FD: 1 position"
start_position B
e2e_wait_for "NET FD: 2 positions"

on A
save K9XYZ 1
on B
e2e_type_to 2 16 "k9"
e2e_type_to 2 19 "xyz"
e2e_send Enter
e2e_wait_for " QSO'd before! "
e2e_wait_for " by A "

# ^G on A: a one-line message shown on B with A's name.
on A
e2e_send C-g
e2e_wait_for "MESSAGE TO GROUP:"
e2e_wait_cursor 25 20
e2e_send_text "QSY 20m"
e2e_send Enter
e2e_wait_for "Sent to the group: QSY 20m"
on B
e2e_wait_for "A: QSY 20m"

# Invalid messages from outside: a cut record, a record whose callsign is an escape
# sequence, a station name with blanks. None of them shows, none counts.
python3 - "$port" <<'PY'
import struct, subprocess, sys
port = sys.argv[1]
def rec(call):
    return call.ljust(12).encode("latin-1") + b" " * 68 + struct.pack("<dd", 46377.4, 46377.4) + b" " * 66 + struct.pack("<i", 0)
def pub(topic, payload):
    subprocess.run(["mosquitto_pub", "-p", port, "-t", topic, "-r", "-s"], input=payload, check=True)
pub("logwbl/FD/qso/X/1", b"short")
pub("logwbl/FD/qso/X/2", rec("\x1b[2J"))
pub("logwbl/FD/qso/BAD NAME/3", rec("W9BAD"))
pub("logwbl/FD/talk/X", b"QSY\x1b[2J 20m")
PY
on B
e2e_wait_for "X: QSY?[2J 20m"
e2e_send F4
e2e_wait_for "(Y/N)?"
e2e_send y
e2e_wait_cursor 2 14
e2e_type_to 2 16 "w9"
e2e_type_to 2 19 "bad"
e2e_send Enter
e2e_wait_cursor 4 17
e2e_screen | grep -qF "QSO'd before!" && e2e_fail "an invalid message became a QSO"
e2e_screen | grep -q $'\e' && e2e_fail "raw bytes on the screen"

# The broker goes away while A logs three QSOs; they reach B once it is back.
stop_broker
on A
e2e_wait_for "NET FD: network down"
save DL1AA 2
save DL2BB 3
save DL3CC 4
start_broker
# The pause between tries has grown meanwhile: up to 30 seconds.
_e2e_poll 40 _e2e_screen_has "NET FD: 2 positions" || e2e_fail "A did not come back"
on B
_e2e_poll 40 _e2e_screen_has "NET FD: 2 positions" || e2e_fail "B did not come back"
e2e_send F4
e2e_wait_for "(Y/N)?"
e2e_send y
e2e_wait_cursor 2 14
e2e_type_to 2 16 "dl"
e2e_type_to 2 17 "3"
e2e_type_to 2 19 "cc"
e2e_send Enter
e2e_wait_for " by A "

# A third position joins late and has the whole group's log.
start_position C
e2e_wait_for "NET FD: 3 positions"
e2e_type_to 2 16 "dl"
e2e_type_to 2 18 "1a"
e2e_type_to 2 19 "a"
e2e_send Enter
e2e_wait_for " by A "

python3 - "${dir_A}/SAMPLE.LOG" <<'PY' || e2e_fail "A's logbook"
import sys
data = open(sys.argv[1], "rb").read()
assert len(data) == 4 * 166, len(data)
calls = [data[i * 166:i * 166 + 12].decode().strip() for i in range(4)]
assert calls == ["K9XYZ", "DL1AA", "DL2BB", "DL3CC"], calls
PY
for who in B C; do
  [ "$(stat -c %s "$(eval echo \${dir_$who})/SAMPLE.LOG")" = 0 ] || e2e_fail "$who's logbook was written"
done
echo "PASS"
