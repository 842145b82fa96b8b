#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# --help and --version answer on standard output without a terminal and exit 0; an unknown
# option gives the usage line on standard error and exit status 2.
source "$(dirname "$0")/lib.sh"

out="$E2E_TMP/out"
err="$E2E_TMP/err"

# run ARGS... - the binary with no terminal at all: no TERM, no tty on any stream.
run() { env -u TERM "$E2E_BIN" "$@" </dev/null >"$out" 2>"$err"; }

for option in --help -h; do
  run "$option" || e2e_fail "$option exit status $?"
  grep -q '^usage: log-wbl \[LOGBOOK\]\[/M\]\[/C\] | --export-adif LOGBOOK \[FILE\]' "$out" ||
    e2e_fail "$option: no usage line: $(cat "$out")"
  grep -qF -- "--import-adif FILE LOGBOOK" "$out" || e2e_fail "$option: import not described"
  [ -s "$err" ] && e2e_fail "$option wrote to standard error: $(cat "$err")"
done

for option in --version -V; do
  run "$option" || e2e_fail "$option exit status $?"
  [ "$(cat "$out")" = "log-wbl (LOG-WBL for Linux) 4.06" ] || e2e_fail "$option: $(cat "$out")"
done

run --frobnicate
status=$?
[ "$status" = 2 ] || e2e_fail "unknown option exit status $status"
[ -s "$out" ] && e2e_fail "unknown option wrote to standard output"
grep -qF "log-wbl: unknown option --frobnicate" "$err" || e2e_fail "unknown option: $(cat "$err")"
grep -q "^usage: log-wbl " "$err" || e2e_fail "no usage line on standard error"

run --export-adif
status=$?
[ "$status" = 2 ] || e2e_fail "export without a logbook exit status $status"

# The program's own form still needs its terminal.
run SAMPLE
status=$?
[ "$status" != 0 ] || e2e_fail "the logbook form ran without a terminal"
grep -qF "needs a terminal" "$err" || e2e_fail "the logbook form: $(cat "$err")"

echo "PASS: cli help and version"
