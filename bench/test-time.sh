#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How long the whole test command takes from a fresh clone: clones the committed tree into a
# temporary directory and runs `bash tools/test.sh` there, on the given CPUs (taskset list,
# e.g. 0,1 for two cores; default every core), without the compiler cache.
#   bash bench/test-time.sh [CPUS]
# Prints the wall time and the exit status; the run's output is kept in the printed log file.
set -euo pipefail
cd "$(dirname "$0")/.."
cpus=${1:-}

clone=$(mktemp -d "${TMPDIR:-/tmp}/logwbl-test-time.XXXXXX")
log=$(mktemp "${TMPDIR:-/tmp}/logwbl-test-time.XXXXXX.log")
trap 'rm -rf "$clone"' EXIT
git clone -q . "$clone/src"

run=(bash tools/test.sh)
[ -n "$cpus" ] && run=(taskset -c "$cpus" "${run[@]}")
start=$(date +%s.%N)
status=0
(cd "$clone/src" && CCACHE_DISABLE=1 "${run[@]}") >"$log" 2>&1 || status=$?
end=$(date +%s.%N)

cores=$(cd "$clone/src" && ${cpus:+taskset -c "$cpus"} nproc)
python3 - "$start" "$end" "$cores" "$status" "$log" <<'PY'
import sys
start, end, cores, status, log = sys.argv[1:]
seconds = float(end) - float(start)
print(f"tools/test.sh on {cores} cores: {int(seconds // 60)} min {seconds % 60:.0f} s "
      f"(exit status {status}); output in {log}")
PY
