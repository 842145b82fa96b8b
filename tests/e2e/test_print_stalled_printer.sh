#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A printer command that never reads (a printer off line behind a spooler): the detailed
# print of a long logbook fills the pipe, and after the printer time-out the program shows
# "Printer Fault" and goes on, instead of hanging with Esc unheard; the command is ended.
# The time-out is shortened to 2 s by LOGWBL_PRINTER_TIMEOUT; the fault must come well
# before the usual 30 s, which shows that the setting is read.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_records 300 "$dir/SAMPLE.LOG"     # detailed: far more than a pipe holds
printf '#!/bin/sh\necho $$ >"%s/stall.pid"\nexec sleep 600\n' "$dir" >"$dir/stall.sh"
chmod +x "$dir/stall.sh"
E2E_ENV="LOGWBL_PRINTER=|$dir/stall.sh LOGWBL_PRINTER_TIMEOUT=2" e2e_start_at_main_menu "$dir"
e2e_send Up
e2e_wait_menu_bar "QSL LABELS output to printer"
e2e_send Up
e2e_wait_menu_bar "PRINT logbook record pages"
e2e_send Enter
e2e_wait_for "Print QSOs from number [ 1   ] to [ 300 ]"
e2e_send F1
e2e_wait_for "DETAILED... hit <F1> for SINGLE LINE"
e2e_send Up
e2e_wait_until e2e_box_bar_on "Print ALL QSOs in the logbook file"
e2e_send Enter
e2e_wait_for "When ready to print... HIT ANY KEY"
e2e_send x
e2e_wait_for " Enter text to print at top of each page "
e2e_send Enter
e2e_wait_for "Printing... Hit <Esc> key to abort"
e2e_wait_for "╡Printer Fault╞" 20
[ -s "$dir/stall.pid" ] || e2e_fail "the printer command did not start"
command_gone() { ! kill -0 "$(cat "$dir/stall.pid")" 2>/dev/null; }
e2e_wait_until command_gone

# The program answers keys again.
e2e_send Escape
e2e_wait_until e2e_menu_bar_on "EXIT from program"
echo "PASS: a stalled printer gives the Printer Fault"
