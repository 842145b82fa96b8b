#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The new-one marks on the logging screen: a call of each of the five states against an
# imported log, shown on the DX information panel with F5; W on the main menu and Ctrl-W on
# the logging screen show the standings.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
cat >"$dir/mylog.adi" <<'ADI'
log<EOH>
<CALL:5>K1ABC<QSO_DATE:8>20240301<TIME_ON:4>1200<BAND:3>20m<MODE:2>CW<QSL_RCVD:1>Y<EOR>
<CALL:5>K1ABC<QSO_DATE:8>20240302<TIME_ON:4>2215<BAND:3>40m<MODE:2>CW<EOR>
<CALL:5>G4XYZ<QSO_DATE:8>20240303<TIME_ON:4>0930<BAND:3>20m<MODE:3>SSB<EOR>
<CALL:5>KH6BB<QSO_DATE:8>20240305<TIME_ON:4>0700<BAND:3>20m<MODE:3>PSK<EOR>
ADI
(cd "$dir" && "$E2E_BIN" --import-adif mylog.adi SAMPLE >/dev/null) || e2e_fail "import"

e2e_start_on_logbook "$dir"
# W on the main menu: the standings of the loaded logbook.
e2e_send W
e2e_wait_for "AWARDS - DXCC, WAS, WAZ (SAMPLE)"
e2e_wait_for "DXCC entities: 3 worked, 1 confirmed"
e2e_send Escape
e2e_wait_for "MAIN MENU"
e2e_open_logging

# mark CALL FREQUENCY MODE MARK - the call typed with its frequency and mode, F5, the mark
# at the end of the panel's last row, then the entry cleared.
mark() {
  e2e_wait_cursor 2 14
  e2e_type_to 2 $((14 + ${#1})) "$1"
  e2e_key_to 12 15 M-f
  e2e_type_to 12 $((15 + ${#2})) "$2"
  e2e_key_to 13 10 M-m
  e2e_type_to 13 $((10 + ${#3})) "$3"
  e2e_send F5
  e2e_wait_for "DX INFO ($1)"
  e2e_wait_until sh -c "tmux -L '$E2E_SOCKET' capture-pane -p -t e2e | sed -n 18p | grep -q ' $4 *│\\?\$'"
  e2e_send F4
  e2e_wait_for "Clear Screen (Y/N)?"
  e2e_send Y
  e2e_wait_gone "DX INFO ($1)"
}
mark F5ABC 14.025 CW NEW
mark K5XX 21.025 CW "NEW BAND"
mark KH6ZZ 14.025 CW "NEW MODE"
mark G3AAA 14.200 SSB WORKED
mark K7AAA 7.025 CW CONFIRMED

# Ctrl-W: the standings from the logging screen, and back to it.
e2e_send C-w
e2e_wait_for "AWARDS - DXCC, WAS, WAZ (SAMPLE)"
e2e_send Escape
e2e_wait_for "OPERATION: AUTOMATIC ENTRY"
echo "PASS: new-one marks and the standings screen"
