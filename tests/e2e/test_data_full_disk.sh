#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A save refused by a full disk (a small tmpfs, mounted here as root) leaves a logbook of 24
# QSOs exactly as it was, although 112 of the 166 bytes would still fit into its last block;
# once there is room again the QSO becomes record 25 and the next start loads all of them.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
disk="$dir/disk"
e2e_mount_small_disk "$disk"

e2e_records 24 "$disk/SAMPLE.LOG"   # 3,984 bytes: record 25 crosses into a new block
cp "$disk/SAMPLE.LOG" "$dir/before.log"
e2e_start_on_logbook "$disk"
e2e_wait_for "Entries In Log = 24"

# Fill the disk to the last block.
dd if=/dev/zero of="$disk/fill" bs=4k >/dev/null 2>&1 || true
[ "$(df --output=avail "$disk" | tail -1 | tr -d ' ')" = 0 ] || e2e_fail "the disk is not full"

e2e_open_logging
e2e_save_qso "W1XYZ"
e2e_wait_for "╡Error Code 61╞"
cmp -s "$dir/before.log" "$disk/SAMPLE.LOG" || e2e_fail "the refused save changed the logbook"

# Room again: the kept entry is saved as record 25, right behind record 24.
rm -f "$disk/fill"
e2e_open_logging
e2e_wait_for "CALLSIGN -►W1XYZ"
e2e_send F1                       # the band chosen before is kept with the entry
e2e_wait_for "Logged @ "
e2e_send Escape
e2e_wait_for "MAIN MENU"
[ "$(stat -c %s "$disk/SAMPLE.LOG")" = $((25 * 166)) ] || e2e_fail "logbook of $(stat -c %s "$disk/SAMPLE.LOG") bytes"
cmp -s -n $((24 * 166)) "$dir/before.log" "$disk/SAMPLE.LOG" || e2e_fail "the old records changed"
[ "$(dd if="$disk/SAMPLE.LOG" bs=1 skip=$((24 * 166)) count=5 2>/dev/null)" = "W1XYZ" ] ||
  e2e_fail "record 25 is not the saved QSO"
e2e_send Escape
e2e_wait_until e2e_menu_bar_on "EXIT from program"
e2e_send Enter
e2e_wait_for "(Y/N)?"
e2e_exit_with_yes

# The next start loads all of them.
e2e_start "$disk" SAMPLE
e2e_wait_for "Entries In Log = 25"
e2e_wait_for "MAIN MENU"
echo "PASS: a save on a full disk leaves the logbook whole"
