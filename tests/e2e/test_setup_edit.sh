#!/bin/bash
# SPDX-License-Identifier: MIT
# Editing on the setup screen in a real terminal: a typed callsign, PgDn to the next screen
# colour, F2 for the printer type, a click on row 12 for the baud; Esc writes them all.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_start "$dir"
e2e_wait_for " LOG-WBL Configuration Setup"
e2e_wait_cursor 4 15          # editing the callsign
e2e_type_to 4 20 "k1abc"
e2e_wait_for "Callsign -►K1ABC"
e2e_send PageDown
e2e_wait_for "<Page Dn> = SCREEN COLOR: 1"
e2e_send F2
e2e_wait_for "<F2> = PRINTER TYPE: Standard"
e2e_click 50 12
e2e_wait_cursor 12 15       # editing the baud, the pause after the click is over
e2e_send_text "9600"
e2e_wait_for "TNC Baud -►9600"
e2e_send Escape
e2e_wait_file "$dir/LOG-WBL.CFG"

expected=$(printf 'K1ABC,SAMPLE\r\n0,0           ,9600\r\n 1 , 7 \r\nmm-dd-yy,0\r\n37.7,-98.5\r\nRIG-WBL,DX-WBL %%C, 0 \r\nN,8,1\r\n' | od -An -c)
actual=$(od -An -c "$dir/LOG-WBL.CFG")
[ "$expected" = "$actual" ] || e2e_fail "LOG-WBL.CFG holds: $actual"
echo "PASS"
