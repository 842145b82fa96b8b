#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# ^S on the logging screen runs the second shell program with %C filled from the entry: a
# callsign carrying shell syntax reaches the program as one argument and runs nothing, also
# when the configured program name puts the placeholder inside quotes of its own.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
printf 'Q9WBL,SAMPLE\r\n0,0           ,1200\r\n 0 , 7 \r\nmm-dd-yy,0\r\n37.7,-98.5\r\nRIG-WBL,./show.sh %%C,-1 \r\nN,8,1\r\n' \
  >"$dir/LOG-WBL.CFG"
printf '#!/bin/sh\nprintf "%%s\\n" "$#" "$@" >args.txt\n' >"$dir/show.sh"
chmod +x "$dir/show.sh"
e2e_start_on_logbook "$dir"
e2e_open_logging
e2e_send_text "W1;>PWN"
e2e_wait_for "CALLSIGN -►W1;>PWN"
e2e_send C-s
e2e_wait_for " HIT ANY KEY"
[ -f "$dir/args.txt" ] || e2e_fail "the program did not run"
[ "$(cat "$dir/args.txt")" = "$(printf '1\nW1;>PWN')" ] ||
  e2e_fail "arguments were: $(tr '\n' '|' <"$dir/args.txt")"
[ -e "$dir/PWN" ] && e2e_fail "the callsign ran a command"
e2e_send x
e2e_wait_for "OPERATION: AUTOMATIC ENTRY"
e2e_stop

# The placeholder in the user's own quotes; the callsign ends the command after them.
dir=$(e2e_tmpdir)
printf "Q9WBL,SAMPLE\r\n0,0           ,1200\r\n 0 , 7 \r\nmm-dd-yy,0\r\n37.7,-98.5\r\nRIG-WBL,./show.sh '%%C',-1 \r\nN,8,1\r\n" \
  >"$dir/LOG-WBL.CFG"
printf '#!/bin/sh\nprintf "%%s\\n" "$#" "$@" >args.txt\n' >"$dir/show.sh"
chmod +x "$dir/show.sh"
e2e_start_on_logbook "$dir"
e2e_open_logging
e2e_send_text "X;>PWN;#"
e2e_wait_for "CALLSIGN -►X;>PWN;#"
e2e_send C-s
e2e_wait_for " HIT ANY KEY"
[ -f "$dir/args.txt" ] || e2e_fail "the quoted program did not run"
[ "$(cat "$dir/args.txt")" = "$(printf '1\nX;>PWN;#')" ] ||
  e2e_fail "quoted: arguments were: $(tr '\n' '|' <"$dir/args.txt")"
[ -e "$dir/PWN" ] && e2e_fail "the callsign ran a command out of the user's quotes"
e2e_send x
e2e_wait_for "OPERATION: AUTOMATIC ENTRY"
echo "PASS: shell placeholder"
