#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The command line as a user types it: an unknown switch is refused with a message, a Linux
# path and a name with blanks in it load the logbook they name.
source "$(dirname "$0")/lib.sh"

for tail in /x /XYZ; do
  dir=$(e2e_tmpdir)
  e2e_write_default_config "$dir"
  e2e_start "$dir" "$tail"
  e2e_wait_exit
  [ "$E2E_EXIT_STATUS" = 2 ] || e2e_fail "$tail: exit status $E2E_EXIT_STATUS"
  e2e_screen_history | grep -qF "log-wbl: unknown switch ${tail^^} (the switches are /M and /C)" ||
    e2e_fail "$tail: no message"
  [ "$(ls "$dir")" = "LOG-WBL.CFG" ] || e2e_fail "$tail: files were made: $(ls "$dir")"
  e2e_stop
done

# An absolute path, given in any case, loads that logbook.
dir=$(e2e_tmpdir)
e2e_write_default_config "$dir"
mkdir -p "$dir/logs"
cp "$(dirname "$0")/../fixtures/review/THREE-QSOS.LOG" "$dir/logs/MYLOG.LOG"
e2e_start "$dir" "$dir/logs/MYLOG"
e2e_wait_for "MAIN MENU"
# The menu item shows the last 8 characters of the name.
e2e_wait_for "QUICK VIEW entries in GS/MYLOG"
e2e_wait_for "Entries In Log = 3"
e2e_stop

# One argument with two blanks inside: the directory "two  sp" holds the logbook.
mkdir -p "$dir/two  sp"
cp "$(dirname "$0")/../fixtures/review/THREE-QSOS.LOG" "$dir/two  sp/TEST.LOG"
e2e_start "$dir" "two  sp/test" /M
e2e_wait_for "MAIN MENU"
e2e_wait_for "QUICK VIEW entries in  SP/TEST"
e2e_wait_for "Entries In Log = 3"
echo "ok"
