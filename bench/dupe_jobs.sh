#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# dupe-wbl's two jobs as whole program runs on a real terminal, on a contest log of 32,766
# QSOs (ten band and class sheets, every multiplier new): the CPU time of the process to its
# first question and for the whole run (GNU time's, to 10 ms), and its peak memory (goals at
# 32,766 QSOs: each job under 0.25 s of CPU and under 12 MB).
#   bash bench/dupe_jobs.sh [path/to/dupe-wbl] [qsos] [runs]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dupe=$(realpath "${1:-$here/build/dupe-wbl}")
qsos=${2:-32766}
runs=${3:-3}
source "$here/tests/e2e/lib.sh" "$dupe"

dir=$(e2e_tmpdir)
python3 - "$dir/BENCH.LOG" "$qsos" <<'PY'
import struct, sys
def field(text, width):
    return text.ljust(width)[:width].encode("cp437")
bands = ["1.830", "3.520", "7.025", "14.025", "21.025"]
modes = ["CW", "USB"]
out = bytearray()
for i in range(int(sys.argv[2])):
    day = 46376 + i / 1440
    out += (field("W%dAA" % i, 12) + field("%d" % i, 10) + field("M%d" % i, 15) + field("", 3)
            + field("", 20) + field("599", 10) + field("599", 10) + struct.pack("<dd", day, day)
            + field(bands[i % 5], 9) + field(modes[(i // 5) % 2], 4) + field("", 4)
            + field("", 1) + field("", 36) + field("", 12) + struct.pack("<i", 0))
open(sys.argv[1], "wb").write(out)
PY
printf 'Bench Contest,BENCH, 50 , 3 , 1 ,-1 ,599,599, 0 ,SECTION\r\n' >"$dir/CONTEST.ID"

# A starter that runs dupe-wbl under GNU time, which writes the CPU seconds, the peak memory
# (kB) and the exit status when it has ended (a small C program: its own memory does not
# count the way a forked interpreter's would).
[ -x /usr/bin/time ] || { echo "GNU time (/usr/bin/time, Debian package time) is needed" >&2; exit 1; }
E2E_BIN="$E2E_TMP/measure"
printf '#!/bin/sh\nexec /usr/bin/time -o "%s" -f "%%U %%S %%M %%x" "%s"\n' "$E2E_TMP/usage" "$dupe" \
  >"$E2E_BIN"
chmod +x "$E2E_BIN"

# CPU seconds the running dupe-wbl has used so far.
cpu_now() {
  local starter pid
  starter=$(e2e_pid)   # GNU time
  pid=$(awk '{print $1}' "/proc/$starter/task/$starter/children")
  awk '{printf "%.3f\n", $1 / 1e9}' "/proc/$pid/schedstat"
}

# GNU time has written its line.
usage_written() { [ "$(wc -w <"$E2E_TMP/usage" 2>/dev/null || echo 0)" -ge 4 ]; }

# sheets_saved N - N dupe sheet files are in the directory.
sheets_saved() { [ "$(find "$dir" -name '*.DUP' | wc -l)" -ge "$1" ]; }

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# run JOB - one run of the job, answered as an operator would; prints "first total peak".
run() {
  local job=$1 first
  rm -f "$E2E_TMP/usage" "$dir/LPT1.PRN" "$dir"/*.DUP
  printf '"BENCH",%s,"Q9WBL",%s\r\n' "$qsos" "$job" >"$dir/TEMP-WBL"
  e2e_start "$dir"
  if [ "$job" = -1 ]; then
    e2e_wait_for "Ready the PRINTER and HIT A KEY." 60
    first=$(cpu_now)
    local sheet
    for sheet in 1 2 3 4 5 6 7 8 9 10; do
      [ "$sheet" = 1 ] || e2e_wait_for "Ready the PRINTER and HIT A KEY." 60
      e2e_send x
      e2e_wait_for "Make another printer copy (Y/N)?" 60
      e2e_send n
      e2e_wait_for "Make an ASCII Disk File of the dupe sheet (Y/N)?" 60
      e2e_send y
      e2e_wait_until sheets_saved "$sheet"
    done
  else
    e2e_wait_for "Put Printer ON LINE" 60
    first=$(cpu_now)
    e2e_send x
  fi
  e2e_wait_until usage_written
  e2e_stop
  read -r user system peak status <"$E2E_TMP/usage"
  total=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.3f", u + s }')
  [ "$status" = 0 ] || e2e_fail "dupe-wbl ended with status $status"
  echo "$first $total $peak"
}

printf '%-12s %8s %14s %14s %12s\n' "job" "QSOs" "CPU to prompt" "CPU whole run" "peak memory"
for job in -1 0; do
  results=()
  for ((r = 0; r < runs; r++)); do results+=("$(run "$job")"); done
  first=$(printf '%s\n' "${results[@]}" | awk '{print $1}' | median)
  total=$(printf '%s\n' "${results[@]}" | awk '{print $2}' | median)
  peak=$(printf '%s\n' "${results[@]}" | awk '{print $3}' | median)
  name=$([ "$job" = -1 ] && echo "dupe sheets" || echo "contest log")
  awk -v n="$name" -v q="$qsos" -v f="$first" -v t="$total" -v p="$peak" \
    'BEGIN { printf "%-12s %8s %12.3f s %12.3f s %9.1f MB\n", n, q, f, t, p / 1024 }'
done
