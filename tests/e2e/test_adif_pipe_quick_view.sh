#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A logbook exported as ADIF and piped into an import of a new logbook, which the program
# then opens and shows in its quick view; a second import of the same export finds only
# duplicates, and a damaged file is refused whole.
source "$(dirname "$0")/lib.sh"

fixture="$(dirname "$0")/../fixtures/review/THREE-QSOS.LOG"
dir=$(e2e_tmpdir)
cp "$fixture" "$dir/OLD.LOG"
cd "$dir" || e2e_fail "no directory"

"$E2E_BIN" --export-adif OLD </dev/null | "$E2E_BIN" --import-adif - NEWLOG >"$E2E_TMP/out" 2>"$E2E_TMP/err" ||
  e2e_fail "pipe exit status: $(cat "$E2E_TMP/err")"
[ "$(cat "$E2E_TMP/out")" = "-: 3 imported, 0 duplicates, 0 refused" ] || e2e_fail "summary: $(cat "$E2E_TMP/out")"
[ "$(stat -c %s NEWLOG.LOG)" = 498 ] || e2e_fail "NEWLOG.LOG is not three records"

"$E2E_BIN" --export-adif OLD adif.adi >/dev/null || e2e_fail "export to a file"
grep -q '<CALL:5>W2DEF <QSO_DATE:8>19921221 <TIME_ON:6>150000 ' adif.adi || e2e_fail "W2DEF not in the file"
"$E2E_BIN" --import-adif adif.adi NEWLOG >"$E2E_TMP/out" || e2e_fail "second import"
[ "$(cat "$E2E_TMP/out")" = "adif.adi: 0 imported, 3 duplicates, 0 refused" ] || e2e_fail "second: $(cat "$E2E_TMP/out")"

cp NEWLOG.LOG before.LOG
head -c 300 adif.adi >cut.adi
"$E2E_BIN" --import-adif cut.adi NEWLOG 2>"$E2E_TMP/err" && e2e_fail "a cut file was imported"
grep -qF "nothing imported" "$E2E_TMP/err" || e2e_fail "cut file: $(cat "$E2E_TMP/err")"
cmp -s before.LOG NEWLOG.LOG || e2e_fail "a refused import changed the logbook"

# The program opens the new logbook and its quick view shows the QSOs.
e2e_write_default_config "$dir"
e2e_start "$dir" NEWLOG
e2e_wait_for "MAIN MENU"
e2e_wait_for "Entries In Log = 3"
e2e_send Up Up Up Enter
e2e_wait_for " TOTAL 3"
grep -qE "^12-21-92 15:00 W2DEF      7.180 LSB  59   57    ALBANY, NY USA" <<<"$(e2e_screen)" ||
  e2e_fail "quick view line of W2DEF: $(e2e_screen)"

echo "PASS: adif pipe and quick view"
