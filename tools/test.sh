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
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The checked tree: clang where installed, for its float checks as well.
sanitize_cxx=g++
command -v clang++ >/dev/null && sanitize_cxx=clang++
CXX=$sanitize_cxx cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLOGWBL_SANITIZE=ON
cmake --build build-sanitize -j"$jobs"
# Every report of every process (child processes and the programs run in tmux included) goes
# to a file of its own; any file at all fails the run.
reports=$(mktemp -d "${TMPDIR:-/tmp}/logwbl-sanitize.XXXXXX")
trap 'rm -rf "$reports"' EXIT
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:log_path=$reports/asan" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan" \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
# The unit suite once more as one process: what tests leave behind for later ones shows only so.
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:log_path=$reports/asan" \
LSAN_OPTIONS="suppressions=$PWD/tools/lsan-suppressions.txt" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan" \
  build-sanitize/unit_tests
if [ -n "$(ls -A "$reports")" ]; then
  cat "$reports"/* >&2
  echo "test.sh: the address or undefined-behaviour checks reported faults" >&2
  exit 1
fi

if command -v clang++ >/dev/null; then
  bash tools/fuzz.sh "${LOGWBL_FUZZ_SECONDS:-5}"
fi
