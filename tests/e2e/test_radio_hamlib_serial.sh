#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A rig that hamlib drives on a serial line: hamlib's TS-850 back end (model 2009, which waits
# 100 ms after every command it writes) on the radio simulator's pty. The panel is titled
# with the model, the entry takes the rig's frequency, and a change on the rig follows.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/radio_lib.sh"

if [ ! -e "$(dirname "$E2E_BIN")/log-wbl-hamlib.so" ]; then
  echo "SKIP: the hamlib plug-in (log-wbl-hamlib.so) was not built"
  exit 77
fi

dir=$(e2e_tmpdir)
radio_start "$dir" 9
export LOGWBL_COM1="hamlib:2009:$dir/rig:4800"
e2e_start_at_main_menu "$dir"
e2e_open_logging
e2e_wait_for " TS-850 CONTROLS "
e2e_wait_for "FREQUENCY -"$'\u25ba'"14.025.00"
radio_control "$dir" "FA00021074000;"
e2e_wait_for "FREQUENCY -"$'\u25ba'"21.074.00"
e2e_send Escape
e2e_wait_for "MAIN MENU"
echo "PASS: a rig on a serial line through hamlib"
