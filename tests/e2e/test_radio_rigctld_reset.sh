#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A radio port bound to a rigctld that is not running: the main menu says why, F6 on the
# logging screen tries again once rigctld runs, and a rigctld that goes away mid-QSO is the
# radio error again, without a hang of the screen.
source "$(dirname "$0")/lib.sh"

if ! command -v rigctld >/dev/null; then
  echo "SKIP: rigctld (libhamlib-utils) is not installed"
  exit 77
fi
if [ ! -e "$(dirname "$E2E_BIN")/log-wbl-hamlib.so" ]; then
  echo "SKIP: the hamlib plug-in (log-wbl-hamlib.so) was not built"
  exit 77
fi

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
rigctld_pid=""
trap '[ -n "$rigctld_pid" ] && kill $rigctld_pid 2>/dev/null; _e2e_cleanup' EXIT

dir=$(e2e_tmpdir)
e2e_write_default_config "$dir"
sed -i 's/^0,0           ,1200/0,1           ,1200/' "$dir/LOG-WBL.CFG"
export LOGWBL_COM1="rigctld:127.0.0.1:$port"
e2e_start_at_main_menu "$dir"
e2e_wait_for "╡Radio I/O ERROR╞"
e2e_screen | sed -n 23p | grep -qF "rigctld:127.0.0.1:$port: cannot open: I/O error" || e2e_fail "no reason under the menu"

e2e_open_logging
e2e_wait_for "<F6>  = Reset"

rigctld -m 1 -T 127.0.0.1 -t "$port" </dev/null >"$E2E_TMP/rigctld.log" 2>&1 &
rigctld_pid=$!
rig_up() { rigctl -m 2 -r "127.0.0.1:$port" F 10120000 >/dev/null 2>&1; }
e2e_wait_until rig_up
e2e_send F6
e2e_wait_for " Dummy CONTROLS "
e2e_wait_for "FREQUENCY -►10.120.00"

# rigctld goes away: the next poll loses the interface; the clock keeps running.
kill "$rigctld_pid"
wait "$rigctld_pid" 2>/dev/null
rigctld_pid=""
e2e_wait_for "╡Radio I/O ERROR╞"
e2e_screen | sed -n 23p | grep -qF "rigctld:127.0.0.1:$port: " || e2e_fail "no reason for the lost rigctld"
e2e_wait_for "MAIN MENU"

echo "PASS: rigctld absent, reset, gone"
