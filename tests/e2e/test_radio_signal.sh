#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A program ended by SIGTERM or SIGHUP puts the radio's line back as it found it, as a normal
# end does: the pty the radio simulator holds is back in its own mode, not 4800 8N2 raw.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/radio_lib.sh"

for sig in TERM HUP; do
  dir=$(e2e_tmpdir)
  radio_start "$dir" 9
  stty -F "$dir/rig" 9600 -cstopb icanon 2>/dev/null || e2e_fail "cannot set the pty up"
  e2e_start_at_main_menu "$dir"
  e2e_open_logging
  e2e_wait_for " TS-850S CONTROLS "
  stty -F "$dir/rig" | grep -q 'speed 4800' || e2e_fail "the radio line is not at 4800"
  kill -s "$sig" "$(e2e_pid)"
  e2e_wait_exit
  settings=$(stty -a -F "$dir/rig")
  grep -q 'speed 9600' <<<"$settings" || e2e_fail "SIG$sig left the line at: $settings"
  grep -q -- '-cstopb' <<<"$settings" || e2e_fail "SIG$sig left two stop bits: $settings"
  e2e_stop
done
echo "PASS: the radio line is put back at SIGTERM and SIGHUP"
