#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of log-wbl to its main menu on logbooks of 0, 5,000, 19,900 and 32,766 QSOs: CPU
# time and peak memory (VmHWM) of the process when the menu shows, beside the CPU time of one
# sequential read of the same file (goals at 32,766 QSOs: under 15 ms of CPU, within 3 ms of
# the empty logbook's start-up plus that read, under 8 MB).
#   bash bench/startup.sh [path/to/log-wbl] [runs]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath "${1:-$here/build/log-wbl}")
runs=${2:-5}
source "$here/tests/e2e/lib.sh" "$bin"
generator="$(dirname "$bin")/GenerateLog"
[ -x "$generator" ] || { echo "GenerateLog not found beside $bin" >&2; exit 1; }

# CPU nanoseconds of the process so far (schedstat, else clock ticks).
cpu_ns() {
  if [ -r "/proc/$1/schedstat" ]; then
    awk '{print $1}' "/proc/$1/schedstat"
  else
    awk -v hz="$(getconf CLK_TCK)" '{printf "%.0f\n", ($14 + $15) * 1e9 / hz}' "/proc/$1/stat"
  fi
}

# The median of the numbers on standard input.
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# CPU nanoseconds of reading the file once from the page cache, in 64 KiB reads.
read_ns() {
  python3 -c 'import sys, time
f = open(sys.argv[1], "rb", buffering=0)
t = time.process_time_ns()
while f.read(65536): pass
print(time.process_time_ns() - t)' "$1"
}

printf '%-8s %14s %12s %16s\n' "QSOs" "start-up CPU" "VmHWM" "one read of file"
for qsos in 0 5000 19900 32766; do
  dir=$(e2e_tmpdir)
  e2e_write_default_config "$dir"
  if [ "$qsos" = 0 ]; then : >"$dir/SAMPLE.LOG"; else "$generator" "$dir/SAMPLE.LOG" "$qsos" 1 >/dev/null; fi
  cpu=() hwm=()
  for ((r = 0; r < runs; r++)); do
    e2e_start "$dir" SAMPLE
    e2e_wait_for "MAIN MENU" 20
    pid=$(e2e_pid)
    cpu+=("$(cpu_ns "$pid")")
    hwm+=("$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")")
    e2e_stop
  done
  c=$(printf '%s\n' "${cpu[@]}" | median)
  h=$(printf '%s\n' "${hwm[@]}" | median)
  cat "$dir/SAMPLE.LOG" >/dev/null
  rd=$(for ((r = 0; r < runs; r++)); do read_ns "$dir/SAMPLE.LOG"; done | median)
  awk -v q="$qsos" -v c="$c" -v h="$h" -v r="$rd" \
    'BEGIN { printf "%-8s %11.1f ms %9.1f MB %13.2f ms\n", q, c / 1e6, h / 1024, r / 1e6 }'
done
