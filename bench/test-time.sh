#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How long the whole test command takes from a fresh clone: clones the committed tree into a
# temporary directory and runs `bash tools/test.sh` there, on the given CPUs (taskset list,
# e.g. 0,1 for two cores; default every core), without the compiler cache.
#   bash bench/test-time.sh [CPUS]
# Prints the wall time, the CPU time of the command and its children (the programs under
# test in tmux are not among them) and the exit status; the output is kept in the log file
# named. On a busy machine the CPU time over the cores is the better guide to a quiet one.
set -euo pipefail
cd "$(dirname "$0")/.."
cpus=${1:-}

clone=$(mktemp -d "${TMPDIR:-/tmp}/logwbl-test-time.XXXXXX")
log=$(mktemp "${TMPDIR:-/tmp}/logwbl-test-time.XXXXXX.log")
trap 'rm -rf "$clone"' EXIT
git clone -q . "$clone/src"

run=(bash tools/test.sh)
[ -n "$cpus" ] && run=(taskset -c "$cpus" "${run[@]}")
cd "$clone/src"
CCACHE_DISABLE=1 python3 - "$log" "${run[@]}" <<'PY'
import os, resource, subprocess, sys, time
log, command = sys.argv[1], sys.argv[2:]
cores = len(os.sched_getaffinity(0)) if command[0] != "taskset" else None
start = time.monotonic()
with open(log, "w") as out:
    status = subprocess.run(command, stdout=out, stderr=subprocess.STDOUT).returncode
wall = time.monotonic() - start
used = resource.getrusage(resource.RUSAGE_CHILDREN)
cpu = used.ru_utime + used.ru_stime
if cores is None:
    cores = int(subprocess.run(command[:3] + ["nproc"], capture_output=True, text=True).stdout)
def minutes(s):
    return f"{int(s // 60)} min {s % 60:02.0f} s"
print(f"tools/test.sh on {cores} cores: {minutes(wall)} wall, {minutes(cpu)} CPU "
      f"({minutes(cpu / cores)} CPU per core); exit status {status}; output in {log}")
PY
