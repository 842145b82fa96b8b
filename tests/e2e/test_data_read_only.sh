#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A logbook in a directory that cannot be written (a read-only tmpfs as root, a directory
# and file without write permission otherwise) and without its notepad file: the program
# starts and says the logbook is read-only, a save is refused with "Error Code 70", and the
# setup screen, which cannot write LOG-WBL.CFG, is left with a second Esc.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
logs="$dir/logs"
mkdir "$logs"
if [ "$(id -u)" = 0 ]; then
  mount -t tmpfs -o size=64k tmpfs "$logs" 2>/dev/null || e2e_skip "cannot mount a tmpfs"
  cleanup_disk() {
    e2e_stop
    umount "$logs" 2>/dev/null || umount -l "$logs" 2>/dev/null || true
    _e2e_cleanup
  }
  trap cleanup_disk EXIT
fi
e2e_write_default_config "$logs"
e2e_records 2 "$logs/SAMPLE.LOG"
cp "$logs/SAMPLE.LOG" "$dir/before.log"
cp "$logs/LOG-WBL.CFG" "$dir/before.cfg"
if [ "$(id -u)" = 0 ]; then
  mount -o remount,ro "$logs" || e2e_fail "cannot make the tmpfs read-only"
else
  chmod 444 "$logs/SAMPLE.LOG" "$logs/LOG-WBL.CFG"
  chmod 555 "$logs"
  trap 'chmod 755 "$logs"; _e2e_cleanup' EXIT
fi

e2e_start "$logs" SAMPLE
e2e_wait_for "MAIN MENU"
e2e_wait_for "╡READ-ONLY: saving refused╞"
e2e_wait_for "Entries In Log = 2"

e2e_open_logging
e2e_save_qso "W1XYZ"
e2e_wait_for "╡Error Code 70╞"
e2e_wait_for "MAIN MENU"
cmp -s "$dir/before.log" "$logs/SAMPLE.LOG" || e2e_fail "the logbook changed"

# SETUP program configuration: Esc cannot save, the second Esc leaves.
e2e_send Right
e2e_wait_menu_bar "RUN another PROGRAM or DOS"
e2e_send Down
e2e_wait_menu_bar "SETUP program configuration"
e2e_send Enter
e2e_wait_for " LOG-WBL Configuration Setup"
e2e_send Escape
e2e_wait_for "LOG-WBL.CFG NOT saved: Error Code 70 - <Esc> again to leave"
e2e_send Escape
e2e_wait_for "MAIN MENU"
cmp -s "$dir/before.cfg" "$logs/LOG-WBL.CFG" || e2e_fail "the configuration changed"
[ -e "$logs/SAMPLE.NOT" ] && e2e_fail "a notepad file appeared"

e2e_send Tab
e2e_wait_menu_bar "EXIT from program"
e2e_send Enter
e2e_wait_for "(Y/N)?"
e2e_exit_with_yes
echo "PASS: a read-only logbook directory"
