#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A slow rig: rigctld behind a proxy that holds every reply back 80 ms, then 200 ms. The rig
# is identified, the entry follows a frequency change, and a QSO saved after the move holds
# the new frequency.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/rigctld_lib.sh"
rigctld_required

for delay in 0.08 0.2; do
  rigctld_slow_logging "$delay"

  # The move shows (how soon is bench/radio_rigctld_follow.sh's measure, within 2 s at rest),
  # and a QSO saved then holds it.
  rig F 21074000
  e2e_wait_for "FREQUENCY -"$'\u25ba'"21.074.00"
  e2e_type_to 2 18 "w1aw"
  e2e_send F1
  e2e_wait_for "Logged @ "
  e2e_send Escape
  e2e_wait_for "MAIN MENU"
  python3 - "$RIGCTLD_DIR/SAMPLE.LOG" <<'PY' || e2e_fail "logbook bytes at a delay of $delay s"
import sys
data = open(sys.argv[1], "rb").read()
assert len(data) == 166, len(data)
assert data[96:105].decode("cp437") == "21.074.00", repr(data[96:105])
PY
  e2e_stop
done
echo "PASS: slow rigctld"
