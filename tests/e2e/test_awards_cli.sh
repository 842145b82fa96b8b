#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The standings and the confirmations on the command line, with the shipped reference files:
# a log imported from ADIF, its DXCC, WAS and WAZ counts printed; a LoTW report that marks
# one QSO and leaves every other byte of the logbook; the same report refused while the
# program holds the logbook, with the holder's process id.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
cd "$dir" || e2e_fail "no directory"
qso() {   # CALL DATE TIME BAND MODE STATE [QSL_RCVD]
  printf '<CALL:%d>%s<QSO_DATE:8>%s<TIME_ON:4>%s<BAND:%d>%s<MODE:%d>%s<STATE:%d>%s' \
    "${#1}" "$1" "$2" "$3" "${#4}" "$4" "${#5}" "$5" "${#6}" "$6"
  [ -n "${7:-}" ] && printf '<QSL_RCVD:1>%s' "$7"
  printf '<EOR>\n'
}
{
  printf 'log<EOH>\n'
  qso K1ABC 20240301 1200 20m CW CT Y
  qso K1ABC 20240302 2215 40m CW CT
  qso G4XYZ 20240303 0930 20m SSB ""
  qso JA1ABC 20240304 0645 15m FT8 ""
  qso KH6BB 20240305 0700 20m PSK HI
} >mylog.adi
"$E2E_BIN" --import-adif mylog.adi MYLOG >/dev/null 2>err.txt || e2e_fail "import: $(cat err.txt)"

"$E2E_BIN" --awards MYLOG >awards.txt 2>err.txt || e2e_fail "--awards: $(cat err.txt)"
for line in "QSOs: 5, calls without a known entity: 0" \
  "DXCC entities: 4 worked, 1 confirmed" \
  "  Worked        0   0   1   0   3   0   1   0   0   0" \
  "  110 Hawaii, 223 England, 339 Japan" \
  "WAS states: 2 worked, 1 confirmed" \
  "WAZ zones: 4 worked, 1 confirmed" \
  "  14, 25, 31"; do
  grep -qxF -- "$line" awards.txt || e2e_fail "no line '$line' in: $(cat awards.txt)"
done

# The LoTW report: G4XYZ matches (20 minutes off), W9ZZZ is in no QSO, JA1ABC is 31
# minutes off.
cat >lotw.adi <<'ADI'
ARRL Logbook of the World Status Report
<PROGRAMID:4>LoTW<EOH>
<CALL:5>G4XYZ<BAND:3>20M<MODE:3>SSB<QSO_DATE:8>20240303<TIME_ON:6>095000<QSL_RCVD:1>Y<EOR>
<CALL:5>W9ZZZ<BAND:3>20M<MODE:2>CW<QSO_DATE:8>20240303<TIME_ON:6>095000<QSL_RCVD:1>Y<EOR>
<CALL:6>JA1ABC<BAND:3>15M<MODE:3>FT8<QSO_DATE:8>20240304<TIME_ON:4>0716<QSL_RCVD:1>Y<EOR>
ADI
cp MYLOG.LOG before.log
"$E2E_BIN" --confirm-adif lotw.adi MYLOG >confirm.txt 2>err.txt || e2e_fail "--confirm-adif: $(cat err.txt)"
grep -qxF "lotw.adi: 1 matched, 0 already confirmed, 2 unmatched" confirm.txt ||
  e2e_fail "counts: $(cat confirm.txt)"
grep -qxF "lotw.adi: record 2 (line 4): W9ZZZ matches no QSO of the log" confirm.txt ||
  e2e_fail "no place of the unmatched record: $(cat confirm.txt)"
# Only byte 114 of the third record (its QSL status) changed, from blank to R.
[ "$(cmp -l before.log MYLOG.LOG | awk '{print $1 ":" $2 ":" $3}')" = "446:40:122" ] ||
  e2e_fail "bytes changed: $(cmp -l before.log MYLOG.LOG)"
"$E2E_BIN" --awards MYLOG | grep -qxF "DXCC entities: 4 worked, 2 confirmed" ||
  e2e_fail "the confirmation does not count"

# While the program has the logbook loaded, the confirmation is refused with its pid.
e2e_write_default_config "$dir"
e2e_start "$dir" MYLOG
e2e_wait_for "MAIN MENU"
pid=$(e2e_pid)
cp MYLOG.LOG before.log
status=0
"$E2E_BIN" --confirm-adif lotw.adi MYLOG >confirm.txt 2>err.txt || status=$?
[ "$status" = 1 ] || e2e_fail "a held logbook: status $status"
grep -qF "MYLOG.LOG is in use by process $pid" err.txt || e2e_fail "no holder in: $(cat err.txt)"
cmp -s before.log MYLOG.LOG || e2e_fail "the refused confirmation changed the logbook"
echo "PASS: standings and confirmations on the command line"
