#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang into build-fuzz/ and runs each for a bounded time:
#   bash tools/fuzz.sh [SECONDS-PER-TARGET] [TARGET...]      (default 60 seconds, every target)
# The targets run side by side. Each starts from its inputs in tests/fixtures/fuzz/<target>/
# and keeps what it finds new in build-fuzz/corpus/<target>/ for the next run. A finding (a
# crash, a broken check, a leak or a hang) is copied into tests/fixtures/fuzz/<target>/, where
# the regression tests replay it, and the script fails. LOGWBL_FUZZ_FINDINGS=DIR keeps the
# findings in DIR/<target>/ instead and leaves the source tree as it is (the test command
# does so). LOGWBL_FUZZ_BUILD=DIR builds and runs the targets in that clang tree instead of
# build-fuzz/ (the test command uses its checked tree, which already holds them).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=${1:-60}
shift $(( $# > 0 ? 1 : 0 ))
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is not installed; no fuzz run" >&2
  exit 77
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
jobs=$(nproc 2>/dev/null || echo 2)
build=${LOGWBL_FUZZ_BUILD:-build-fuzz}
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOGWBL_FUZZ=ON >/dev/null
cmake --build "$build" -j"$jobs" --target "${targets[@]}"
build=$(cd "$build" && pwd)

# The targets' temporary files go to a directory of this run, gone when it ends.
work=$(mktemp -d "${TMPDIR:-/tmp}/logwbl-fuzz-run.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tmp"

findings=${LOGWBL_FUZZ_FINDINGS:-$root/tests/fixtures/fuzz}
pids=()
for target in "${targets[@]}"; do
  fixtures="$root/tests/fixtures/fuzz/$target"
  corpus="$build/corpus/$target"
  mkdir -p "$fixtures" "$corpus" "$work/$target"
  TMPDIR="$work/tmp" "$build/$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$work/$target/" -print_final_stats=1 \
    "$corpus" "$fixtures" >"$work/$target.log" 2>&1 &
  pids+=($!)
done

failed=()
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "$target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$target.log" |
      grep -o '[0-9]*$') runs, no finding"
  else
    failed+=("$target")
    echo "$target: FINDING" >&2
    grep -E 'ERROR|runtime error|broken:|Timeout' "$work/$target.log" | head -5 >&2 || true
    for finding in "$work/$target"/*; do
      [ -f "$finding" ] || continue
      mkdir -p "$findings/$target"
      cp "$finding" "$findings/$target/"
      echo "  kept as $findings/$target/$(basename "$finding")" >&2
    done
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz.sh: findings in ${failed[*]}, kept in $findings; fix them and commit the inputs" \
    "under tests/fixtures/fuzz/ with the fix" >&2
  exit 1
fi
