#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# ADIF export and import at the edges of the file system: an export into a named pipe is
# read from the pipe, which stays a pipe (as a device such as /dev/stdout would stay a
# device); past a file-size limit an export or import fails with status 1 and a message and
# leaves no file behind and the logbook as it was, instead of the process being killed.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_records 40 "$dir/SAMPLE.LOG"
cp "$dir/SAMPLE.LOG" "$dir/before.log"
cd "$dir" || e2e_fail "no directory"

mkfifo out.adi
timeout 20 cat out.adi >piped.adi &   # ends even if the pipe is lost
reader=$!
"$E2E_BIN" --export-adif SAMPLE out.adi >/dev/null 2>err.txt || e2e_fail "export into a pipe: $(cat err.txt)"
wait "$reader"
[ -p out.adi ] || e2e_fail "the pipe was replaced by a file"
[ "$(grep -c '<EOR>' piped.adi)" = 40 ] || e2e_fail "the reader did not get the 40 QSOs"

status=0
(ulimit -f 4; "$E2E_BIN" --export-adif SAMPLE big.adi) >/dev/null 2>err.txt || status=$?
[ "$status" = 1 ] || e2e_fail "export past the file-size limit: status $status"
grep -qF "log-wbl: cannot write big.adi" err.txt || e2e_fail "no message: $(cat err.txt)"
[ -z "$(ls -A | grep -i 'big\.adi')" ] || e2e_fail "files left behind: $(ls -A)"

e2e_records 2 OTHER.LOG                      # two of the 40 are in OTHER already
cp OTHER.LOG other-before.log
status=0
(ulimit -f 4; "$E2E_BIN" --import-adif piped.adi OTHER) >/dev/null 2>err.txt || status=$?
[ "$status" = 1 ] || e2e_fail "import past the file-size limit: status $status"
grep -qF "cannot write the logbook" err.txt || e2e_fail "no message: $(cat err.txt)"
cmp -s other-before.log OTHER.LOG || e2e_fail "the refused import changed the logbook"
[ -z "$(ls -A | grep '^\.')" ] || e2e_fail "temporary files left behind: $(ls -A)"
echo "PASS: ADIF at the edges of the file system"
