#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Under a file-size limit (ulimit -f, for any user) a save that would pass it fails like a
# full disk: "Error Code 61" on the main menu, the program still running in its screen, the
# logbook as it was and the unfinished QSO kept.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_records 24 "$dir/SAMPLE.LOG"     # 3,984 bytes: record 25 would pass 4,096
cp "$dir/SAMPLE.LOG" "$dir/before.log"

# The program runs under a limit of 8 blocks of 512 bytes.
limited="$dir/limited.sh"
printf '#!/bin/sh\nulimit -f 8 || exit 99\nexec %q "$@"\n' "$E2E_BIN" >"$limited"
chmod +x "$limited"
E2E_BIN=$limited

e2e_start_on_logbook "$dir"
e2e_wait_for "Entries In Log = 24"
e2e_open_logging
e2e_save_qso "W1XYZ"
e2e_wait_for "╡Error Code 61╞"
e2e_wait_for "MAIN MENU"
[ "$(e2e_flag alternate_on)" = 1 ] || e2e_fail "the terminal left the program's screen"
cmp -s "$dir/before.log" "$dir/SAMPLE.LOG" || e2e_fail "the refused save changed the logbook"

e2e_open_logging
e2e_wait_for "CALLSIGN -►W1XYZ"
e2e_send Escape
e2e_wait_for "MAIN MENU"
e2e_send Escape
e2e_wait_until e2e_menu_bar_on "EXIT from program"
e2e_send Enter
e2e_wait_for "(Y/N)?"
e2e_exit_with_yes
echo "PASS: a file-size limit fails the save instead of ending the program"
