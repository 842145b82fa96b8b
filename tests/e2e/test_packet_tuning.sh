#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A TNC on a pty beside a simulated radio: a spot seen by the monitor is picked in the
# PacketCluster window, the radio is tuned to it on VFO A and the entry takes the station.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/radio_lib.sh"

sim="$(dirname "$E2E_BIN")/TncSim"
[ -x "$sim" ] || e2e_fail "simulator not found: $sim"
dir=$(e2e_tmpdir)
radio_start "$dir" 9
: >"$dir/feed"
"$sim" --pty "$dir/tnc" --feed "$dir/feed" --record "$dir/received" &
RADIO_PIDS+=($!)
e2e_wait_file "$dir/tnc"
sed -i 's/^0,1 /2,1 /' "$dir/LOG-WBL.CFG"
export LOGWBL_COM2="$dir/tnc"

e2e_start_at_main_menu "$dir"
e2e_open_logging
e2e_wait_for " TS-850S CONTROLS "
e2e_wait_for "FREQUENCY -"$'\u25ba'"14.025.00"

# The monitor shows the node's text and collects the spot.
printf 'cmd:\r\n' >>"$dir/feed"
e2e_wait_for "cmd:"
printf 'DX de K1TTT:      3505.0  ZL2AB        LP opening                     2131Z\r\n' >>"$dir/feed"
e2e_wait_for "ZL2AB"

e2e_send F12
e2e_wait_for "<Esc> = Exit."
e2e_send F1
e2e_wait_for "Work the DX spot - ready to log DX!"
e2e_send Enter
radio_wait_state "$dir" "FA=00003505000"
radio_wait_state "$dir" "FN=0"
e2e_wait_for "OPERATION: AUTOMATIC ENTRY"
e2e_wait_for "CALLSIGN -"$'\u25ba'"ZL2AB"
e2e_wait_for "FREQUENCY -"$'\u25ba'"3.505.00"
e2e_wait_for "LP opening"
e2e_send Escape
e2e_wait_for "MAIN MENU"
