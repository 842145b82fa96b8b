#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# dupe-wbl started by hand: its options answer without a terminal, an unknown argument is
# refused, its messages name it and stay on the terminal, a question hidden by a terminal too
# small for the screen takes no key, and it ends when the process that started it has gone.
source "$(dirname "$0")/lib.sh"

E2E_BIN="$(dirname "$E2E_BIN")/dupe-wbl"
[ -x "$E2E_BIN" ] || e2e_fail "dupe-wbl is not beside log-wbl"
out="$E2E_TMP/out"
err="$E2E_TMP/err"
run() { env -u TERM "$E2E_BIN" "$@" </dev/null >"$out" 2>"$err"; }

run --help || e2e_fail "--help exit status $?"
grep -q "^usage: dupe-wbl \[--help | --version | --merge LOGBOOK.LOG...\]$" "$out" || e2e_fail "--help: $(cat "$out")"
run --version || e2e_fail "--version exit status $?"
[ "$(cat "$out")" = "dupe-wbl (LOG-WBL for Linux) 4.06" ] || e2e_fail "--version: $(cat "$out")"
for arg in --frobnicate CONTEST1; do
  run "$arg"
  status=$?
  [ "$status" = 2 ] || e2e_fail "$arg: exit status $status"
  [ -s "$out" ] && e2e_fail "$arg wrote to standard output"
  grep -qF "dupe-wbl: unknown argument $arg" "$err" || e2e_fail "$arg: $(cat "$err")"
  grep -q "^usage: dupe-wbl " "$err" || e2e_fail "$arg: no usage line"
done
run
[ $? = 1 ] || e2e_fail "ran without a terminal"
grep -qx "dupe-wbl: needs a terminal" "$err" || e2e_fail "no terminal: $(cat "$err")"

# A failure leaves its message on the terminal, where it stays once the screen is given back
# (here a shell that waits for a line stands for log-wbl's own "HIT ANY KEY").
dir=$(e2e_tmpdir)
dupe=$E2E_BIN
E2E_BIN="$E2E_TMP/then-wait"
printf '#!/bin/sh\n"%s" "$@"\necho "status $?"\nread -r line\n' "$dupe" >"$E2E_BIN"
chmod +x "$E2E_BIN"
e2e_start "$dir"
e2e_wait_for "status 1"
e2e_wait_for "dupe-wbl: The hand-off file TEMP-WBL is missing"
e2e_send Enter
e2e_wait_exit
e2e_stop
E2E_BIN=$dupe

# A dupe sheet of three 20 m CW QSOs.
python3 - "$dir/SAMPLE.LOG" <<'PY'
import struct, sys
def field(text, width):
    return text.ljust(width)[:width].encode("cp437")
def rec(call, minute):
    day = 46376 + minute / 1440
    return (field(call, 12) + field("", 10) + field("", 15) + field("", 3) + field("", 20)
            + field("599", 10) + field("599", 10) + struct.pack("<dd", day, day)
            + field("14.025.00", 9) + field("CW", 4) + field("", 4) + field("", 1)
            + field("", 36) + field("", 12) + struct.pack("<i", 0))
open(sys.argv[1], "wb").write(rec("K1AA", 75) + rec("W2BB", 76) + rec("K1AA", 77))
PY
printf 'Test Contest,SAMPLE, 50 , 3 , 1 ,-1 ,599,599, 0 ,SECTION\r\n' >"$dir/CONTEST.ID"
printf '"SAMPLE",3,"Q9WBL",-1\r\n' >"$dir/TEMP-WBL"

# bytes_read PID - the bytes the process has read so far (from files, pipes and its terminal).
bytes_read() { awk '/^rchar:/ {print $2}' "/proc/$1/io"; }
read_more_than() { [ "$(bytes_read "$1")" -gt "$2" ]; }

e2e_start "$dir"
e2e_wait_for "Ready the PRINTER and HIT A KEY."
_e2e_tmux resize-window -t e2e -x 60 -y 20
e2e_wait_for "enlarge the terminal"
pid=$(e2e_pid)
before=$(bytes_read "$pid")
e2e_send x
e2e_wait_until read_more_than "$pid" "$before"   # the key has reached the program
_e2e_tmux resize-window -t e2e -x 80 -y 25
e2e_wait_for "Ready the PRINTER and HIT A KEY."
[ -e "$dir/LPT1.PRN" ] && e2e_fail "a key typed on the hidden question printed the sheet"
e2e_send x
e2e_wait_for "Make another printer copy (Y/N)?"
grep -qF "K1AA     <-DUPE!" "$dir/LPT1.PRN" || e2e_fail "the sheet was not printed"
e2e_send n
e2e_wait_for "Make an ASCII Disk File of the dupe sheet (Y/N)?"
e2e_send n
e2e_wait_exit
[ "$E2E_EXIT_STATUS" = 0 ] || e2e_fail "exit status $E2E_EXIT_STATUS"
e2e_stop

# Killed at the printer question of the contest log: the text file is whole and no
# multiplier list is left.
printf '"SAMPLE",3,"Q9WBL",0\r\n' >"$dir/TEMP-WBL"
e2e_start "$dir"
e2e_wait_for "Put Printer ON LINE, Position Paper AT TOP OF FORM and HIT ANY KEY..."
pid=$(e2e_pid)
kill -TERM "$pid"
e2e_wait_exit
grep -qF "T O T A L S : ___1___ ___6___" "$dir/SAMPLE.TXT" || e2e_fail "the contest log text"
[ -e "$dir/SAMPLE.MPY" ] && e2e_fail "a killed job left its multiplier list"
e2e_stop
printf '"SAMPLE",3,"Q9WBL",-1\r\n' >"$dir/TEMP-WBL"

# The process that started it ends while the terminal stays (another program goes on reading
# it): dupe-wbl ends too instead of running on, with its questions answered by keys that
# were meant for that other program.
rm -f "$dir/LPT1.PRN"
E2E_BIN="$E2E_TMP/starter"
printf '#!/bin/sh\nsh -c '"'"'"$0"; :'"'"' "%s"\nread -r line\n' "$dupe" >"$E2E_BIN"
chmod +x "$E2E_BIN"
child_of() { awk '{print $1}' "/proc/$1/task/$1/children" 2>/dev/null; }
e2e_start "$dir"
e2e_wait_for "Ready the PRINTER and HIT A KEY."
parent=$(child_of "$(e2e_pid)")
pid=$(child_of "$parent")
[ -n "$pid" ] && [ "$(cat "/proc/$pid/comm")" = dupe-wbl ] || e2e_fail "dupe-wbl not found"
kill -KILL "$parent"
gone() { ! kill -0 "$pid" 2>/dev/null; }
e2e_wait_until gone
e2e_send x
e2e_send Enter
e2e_wait_exit
[ -e "$dir/LPT1.PRN" ] && e2e_fail "the sheet was printed unattended"
echo "PASS: dupe-wbl by hand"
