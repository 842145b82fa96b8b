#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every writer holds the lock, between two copies of LOG-WBL and the command line: a search's
# disk file is locked from the moment it is chosen (the other copy cannot load it while the
# first waits at the pattern prompt), an export onto a held logbook is refused, and two
# imports into a logbook that does not exist yet never both write it.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_records 3 "$dir/SAMPLE.LOG"
e2e_start_on_logbook "$dir"
first=$E2E_SOCKET
first_pid=$(e2e_pid)
[ -n "$first_pid" ] || e2e_fail "no process id of the first program"

# The first copy searches into OUT (new) and stops at the pattern prompt.
e2e_open_search
e2e_send Up
e2e_wait_until e2e_box_bar_on "Disk File"
e2e_send Enter
e2e_wait_for "Enter FILENAME to be stored"
e2e_send_text "out"
e2e_send Enter
e2e_wait_for " Logbook SEARCH by:"
e2e_send Enter
e2e_wait_for "for a SECOND search item"
e2e_send Enter
e2e_wait_for " CALLSIGN pattern to search for:"

# The second copy, on OUT meanwhile: refused with the first one's process id.
e2e_start "$dir" OUT
second=$E2E_SOCKET
e2e_wait_for "File OUT.LOG in use by process $first_pid"

# An export onto the held logbook, forced or not, is refused and leaves it.
cp "$dir/SAMPLE.LOG" "$dir/before.log"
for force in "" --force; do
  status=0
  (cd "$dir" && "$E2E_BIN" --export-adif OUT SAMPLE.LOG $force) >"$dir/export.out" 2>&1 || status=$?
  [ "$status" = 1 ] || e2e_fail "the export onto a held logbook ended with $status"
  grep -qF "SAMPLE.LOG belongs to a logbook in use by process $first_pid" "$dir/export.out" ||
    e2e_fail "the export does not name the holder: $(cat "$dir/export.out")"
  cmp -s "$dir/before.log" "$dir/SAMPLE.LOG" || e2e_fail "the export replaced the held logbook"
done

# The first copy ends its search; the matches are in OUT and the second copy loads it.
E2E_SOCKET=$first
e2e_send_text "K1A"
e2e_send Enter
e2e_wait_for "End of search ( 3 entries matched )"
e2e_send x
e2e_wait_for "MAIN MENU"
[ "$(stat -c %s "$dir/OUT.LOG")" = $((3 * 166)) ] || e2e_fail "OUT.LOG does not hold the 3 matches"
E2E_SOCKET=$second
e2e_send Enter
e2e_wait_for "MAIN MENU"
e2e_wait_for "Entries In Log = 3 "

# Two imports at once into a logbook that does not exist yet: one is refused with the other's
# process id, or both run one after the other; never are both imported into one file.
python3 - "$dir/big.adi" <<'PY'
import sys
with open(sys.argv[1], "w") as f:
    f.write("<EOH>\n")
    for n in range(3000):
        call = "K%dAB" % n
        f.write("<CALL:%d>%s<QSO_DATE:8>20240301<TIME_ON:4>%02d%02d<FREQ:5>7.025<EOR>\n"
                % (len(call), call, n // 60 % 24, n % 60))
PY
for trial in 1 2 3 4 5; do
  rm -f "$dir"/NEW.*
  (cd "$dir" && "$E2E_BIN" --import-adif big.adi NEW) >"$dir/a.out" 2>&1 &
  a=$!
  (cd "$dir" && "$E2E_BIN" --import-adif big.adi NEW) >"$dir/b.out" 2>&1 &
  b=$!
  sa=0
  sb=0
  wait $a || sa=$?
  wait $b || sb=$?
  [ "$(stat -c %s "$dir/NEW.LOG")" = $((3000 * 166)) ] ||
    e2e_fail "trial $trial: NEW.LOG holds $(stat -c %s "$dir/NEW.LOG") bytes"
  imported=$(cat "$dir/a.out" "$dir/b.out" | grep -c ": 3000 imported" || true)
  [ "$imported" = 1 ] || e2e_fail "trial $trial: $imported imports took the 3000 QSOs"
  if [ "$sa" != 0 ] || [ "$sb" != 0 ]; then
    grep -qE "NEW.LOG is in use by process [0-9]+: end that program first" "$dir/a.out" "$dir/b.out" ||
      e2e_fail "trial $trial: the refused import does not name the holder: $(cat "$dir/a.out" "$dir/b.out")"
  else
    grep -qF ": 0 imported, 3000 duplicates" "$dir/a.out" "$dir/b.out" ||
      e2e_fail "trial $trial: the later import did not find the earlier one's QSOs"
  fi
done
echo "PASS: every writer holds the lock"
