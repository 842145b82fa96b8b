#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The radio simulator checked by an independent client: hamlib's rigctl (TS-850, model 2009)
# reads the frequency, mode and VFO it reports and sees the changes made to it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/radio_lib.sh"

if ! command -v rigctl >/dev/null; then
  echo "SKIP: rigctl (Debian libhamlib-utils) is not installed"
  exit 77
fi

dir=$(e2e_tmpdir)
radio_start "$dir" 9
rig() { timeout 20 rigctl -m 2009 -r "$dir/rig" -s 4800 "$@" 2>/dev/null; }

read -r -d '' got < <(rig f m v)
[ "$got" = $'14025000\nUSB\n12000\nVFOA' ] || e2e_fail "first reading: $got"

radio_control "$dir" "FA00021074000;"
radio_control "$dir" "MD3;"
radio_control "$dir" "FR1;"
radio_wait_state "$dir" "FN=1"
read -r -d '' got < <(rig f m v)
[ "$got" = $'7025000\nCW\n12000\nVFOB' ] || e2e_fail "after the changes: $got"

# And the other way round: what rigctl sets, the simulator holds.
rig F 14074000 >/dev/null
radio_wait_state "$dir" "FB=00014074000"
exit 0
