#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Logbooks that may only be read (on a read-only tmpfs as root, without write permission
# otherwise) are never written by a search's disk file or an ADIF import: the read-only
# message is given and the files stay byte for byte as they were.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
ro="$dir/ro"
mkdir "$ro"
if [ "$(id -u)" = 0 ]; then
  mount -t tmpfs -o size=64k tmpfs "$ro" 2>/dev/null || e2e_skip "cannot mount a tmpfs"
  cleanup_disk() {
    e2e_stop
    umount "$ro" 2>/dev/null || umount -l "$ro" 2>/dev/null || true
    _e2e_cleanup
  }
  trap cleanup_disk EXIT
fi
e2e_records 2 "$ro/OUT.LOG"
cp "$ro/OUT.LOG" "$dir/before.log"
if [ "$(id -u)" = 0 ]; then
  mount -o remount,ro "$ro" || e2e_fail "cannot make the tmpfs read-only"
else
  chmod 444 "$ro/OUT.LOG"
  chmod 555 "$ro"
  trap 'chmod 755 "$ro"; _e2e_cleanup' EXIT
fi

# An import into the read-only logbook.
printf '<EOH><CALL:4>W9AB<QSO_DATE:8>20240301<TIME_ON:4>0900<FREQ:5>7.025<EOR>' >"$dir/in.adi"
status=0
(cd "$dir" && "$E2E_BIN" --import-adif in.adi ro/OUT) >"$dir/import.out" 2>&1 || status=$?
[ "$status" = 1 ] || e2e_fail "the import into a read-only logbook ended with $status"
grep -qF "ro/OUT.LOG is READ-ONLY: saving refused; nothing imported" "$dir/import.out" ||
  e2e_fail "no read-only message: $(cat "$dir/import.out")"
cmp -s "$dir/before.log" "$ro/OUT.LOG" || e2e_fail "the import changed the read-only logbook"

# A search of a writable logbook appending its matches to the read-only one.
e2e_records 3 "$dir/SAMPLE.LOG"
e2e_start_on_logbook "$dir"
e2e_open_search
e2e_send Up
e2e_wait_until e2e_box_bar_on "Disk File"
e2e_send Enter
e2e_wait_for "Enter FILENAME to be stored"
e2e_send_text "ro/out"
e2e_send Enter
e2e_wait_for " READ-ONLY: saving refused "
e2e_send x
e2e_wait_for "MAIN MENU"
cmp -s "$dir/before.log" "$ro/OUT.LOG" || e2e_fail "the search changed the read-only logbook"
echo "PASS: read-only logbooks are not written by a search or an import"
