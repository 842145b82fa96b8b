#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Peak memory of an ADIF import on hostile inputs: 100 MB of line ends in NOTES, one COMMENT
# of 100 MB, and one record of 2 million fields. The input is fed through a pipe; VmHWM is
# read from /proc once all of it has been read (the program then waits for the end of the
# input), and the whole run's peak comes from the kernel's rusage. Goal: under 64 MB each.
#   bash bench/adif_memory.sh [path/to/log-wbl]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath "${1:-$here/build/log-wbl}")
dir=$(mktemp -d /tmp/adif-memory-XXXXXX)
trap 'rm -rf "$dir"' EXIT
goal_kb=$((64 * 1024))

# The ADIF text of one case on standard output, written in pieces.
generate() {
  python3 - "$1" <<'PY'
import sys
out = sys.stdout.buffer
head = b"<EOH>\n<CALL:4>K1AA<QSO_DATE:8>20240301<TIME_ON:4>0900"
size = 100 * 1000 * 1000
chunk = 1 << 20
if sys.argv[1] == "notes":
    out.write(head + b"<NOTES:%d>" % size)
    for _ in range(size // chunk): out.write(b"\r\n" * (chunk // 2))
    out.write(b"\r\n" * ((size % chunk) // 2))
elif sys.argv[1] == "comment":
    out.write(head + b"<COMMENT:%d>" % size)
    for _ in range(size // chunk): out.write(b"x" * chunk)
    out.write(b"x" * (size % chunk))
else:
    out.write(head)
    piece = b"".join(b"<APP_X_%d:1>x" % n for n in range(1000))
    for _ in range(2000): out.write(piece)
out.write(b"<EOR>\n")
PY
}

printf '%-10s %18s %22s\n' "input" "VmHWM after read" "whole run (max RSS)"
fail=0
for kind in notes comment fields; do
  rm -f "$dir"/LOG.* "$dir/in"
  mkfifo "$dir/in"
  ( cd "$dir" && /usr/bin/time -f %M -o "$dir/rss" "$bin" --import-adif - LOG <"$dir/in" \
      >/dev/null 2>"$dir/err" ) &
  runner=$!
  exec 3>"$dir/in"
  generate "$kind" >&3
  # The program under /usr/bin/time in the subshell: the first log-wbl among its descendants.
  pid=""
  for parent in $runner $(pgrep -P "$runner" || true); do
    pid=$(pgrep -P "$parent" -x log-wbl || true)
    [ -n "$pid" ] && break
  done
  # All but a pipe's worth of the input has been taken; wait until the program has read the
  # rest and sleeps on the pipe for more.
  for _ in $(seq 600); do
    [ -n "$pid" ] || break
    state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || echo gone)
    [ "$state" = S ] && break
    sleep 0.1
  done
  hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo "?")
  exec 3>&-
  wait "$runner" || true
  rss=$(cat "$dir/rss" | tail -1)
  printf '%-10s %15s kB %19s kB\n' "$kind" "$hwm" "$rss"
  [ "$rss" -lt "$goal_kb" ] || fail=1
done
[ "$fail" = 0 ] && echo "all under 64 MB" || { echo "OVER 64 MB"; exit 1; }
