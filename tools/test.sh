#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing (Debian), builds LOG-WBL and runs every test, unit and end-to-end;
# then the same tests again on a tree built with address and undefined-behaviour checks
# (build-sanitize/), and, where clang is installed, a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/install-missing.sh
install_missing
jobs=$(nproc 2>/dev/null || echo 2)
# Where the time goes: each stage's end, in seconds since the start.
stage() { echo "test.sh: $1 after ${SECONDS} s"; }
# The end-to-end tests mostly wait for the program in tmux, so more of them run at once than
# there are cores; the unit tests keep to one per core.
e2e_jobs=${LOGWBL_E2E_JOBS:-$((jobs * 4 > 16 ? jobs * 4 : 16))}
# run_tests TREE [LABELS]: the tests of the tree but those labelled LABELS, then end to end.
run_tests() {
  local status=0
  ctest --test-dir "$1" --output-on-failure -j"$jobs" -LE "${2:-e2e}" || status=1
  ctest --test-dir "$1" --output-on-failure -j"$e2e_jobs" -L e2e || status=1
  return $status
}
# start_suite TREE SHARDS [VAR=VALUE...]: the unit suite of TREE in the background, in SHARDS
# processes that each run their share of the tests one after another: what tests leave behind
# for later ones shows only so. suite_passed TREE waits for them and shows what failed.
suite_logs=$(mktemp -d "${TMPDIR:-/tmp}/logwbl-suite.XXXXXX")
trap 'rm -rf "$suite_logs"' EXIT
start_suite() {
  local tree=$1 shards=$2 i
  shift 2
  suite_pids=()
  for ((i = 0; i < shards; i++)); do
    env "$@" GTEST_TOTAL_SHARDS="$shards" GTEST_SHARD_INDEX="$i" timeout 1200 "$tree/unit_tests" \
      >"$suite_logs/$tree.$i" 2>&1 &
    suite_pids+=($!)
  done
}
suite_passed() {
  local i status=0
  for i in "${!suite_pids[@]}"; do
    if ! wait "${suite_pids[$i]}"; then
      cat "$suite_logs/$1.$i" >&2
      echo "test.sh: $1's unit suite in one process ($((i + 1)) of ${#suite_pids[@]}) failed" >&2
      status=1
    fi
  done
  return $status
}
# Both trees build the program at the release optimisation without debug information (which
# does not change the code, only what a debugger sees), the most used headers precompiled,
# and the unit tests a folder's few files at a time.
tree_options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOGWBL_PCH=ON -DLOGWBL_TEST_UNITY=ON)
cmake -S . -B build "${tree_options[@]}" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
cmake --build build -j"$jobs"
stage "plain tree built"
# Each unit test in a process of its own, and the whole suite as one process beside them.
start_suite build 1
status=0
run_tests build || status=1
suite_passed build || status=1
stage "plain tree tested"
[ "$status" = 0 ] || exit 1

# The checked tree: clang where installed, for its float checks as well. With clang it also
# holds the fuzz targets (the same checks plus coverage), so the fuzz run needs no tree of
# its own.
# Its reports name the source lines, from line tables alone.
sanitize_cxx=g++
fuzz_targets=OFF
line_tables=-g1
if command -v clang++ >/dev/null; then
  sanitize_cxx=clang++
  fuzz_targets=ON
  line_tables=-gline-tables-only
fi
CXX=$sanitize_cxx cmake -S . -B build-sanitize "${tree_options[@]}" \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 $line_tables -DNDEBUG" \
  -DLOGWBL_SANITIZE=ON -DLOGWBL_FUZZ=$fuzz_targets
cmake --build build-sanitize -j"$jobs"
stage "checked tree built"
# Every report of every process (child processes and the programs run in tmux included) goes
# to a file of its own; any file at all fails the run.
reports=$(mktemp -d "${TMPDIR:-/tmp}/logwbl-sanitize.XXXXXX")
trap 'rm -rf "$suite_logs" "$reports"' EXIT
asan="detect_leaks=1:abort_on_error=1:log_path=$reports/asan"
ubsan="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
lsan="suppressions=$PWD/tools/lsan-suppressions.txt:print_suppressions=0"
# Here the unit suite runs in two processes, half the tests each (the plain tree ran it whole),
# beside the tree's other tests: the checks start twice instead of once a test.
start_suite build-sanitize 2 ASAN_OPTIONS="$asan" UBSAN_OPTIONS="$ubsan" LSAN_OPTIONS="$lsan"
ASAN_OPTIONS="$asan" UBSAN_OPTIONS="$ubsan" run_tests build-sanitize 'e2e|unit' || status=1
suite_passed build-sanitize || status=1
stage "checked tree tested"
[ "$status" = 0 ] || exit 1
if [ -n "$(ls -A "$reports")" ]; then
  cat "$reports"/* >&2
  echo "test.sh: the address or undefined-behaviour checks reported faults" >&2
  exit 1
fi

if [ "$fuzz_targets" = ON ]; then
  # A finding is reported and kept in the build tree; the source tree stays as it is.
  LOGWBL_FUZZ_BUILD=build-sanitize LOGWBL_FUZZ_FINDINGS="$PWD/build-sanitize/fuzz-findings" \
    bash tools/fuzz.sh "${LOGWBL_FUZZ_SECONDS:-5}"
  stage "fuzz targets run"
fi
