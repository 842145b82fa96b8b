#!/bin/bash
# SPDX-License-Identifier: MIT
# Editing on the setup screen in a real terminal: a typed callsign, PgDn to the next screen
# colour, F2 for the printer type, a click on row 12 for the baud; Esc writes them all.
source "$(dirname "$0")/lib.sh"

# e2e_wait_file FILE [TIMEOUT] - waits until FILE exists (seconds, default 10).
e2e_wait_file() {
  local file=$1 timeout=${2:-10}
  local tries=$((timeout * 10)) i
  for ((i = 0; i < tries; i++)); do
    if [ -e "$file" ]; then return 0; fi
    sleep 0.1
  done
  e2e_fail "timed out after ${timeout}s waiting for the file $file"
}

# e2e_wait_cursor COL ROW [TIMEOUT] - waits until the text cursor stands at the cell (1-based).
e2e_wait_cursor() {
  local want="$(($1 - 1)),$(($2 - 1))" timeout=${3:-10}
  local tries=$((timeout * 10)) i
  for ((i = 0; i < tries; i++)); do
    if [ "$(_e2e_tmux display-message -p -t e2e '#{cursor_x},#{cursor_y}')" = "$want" ]; then
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "timed out after ${timeout}s waiting for the cursor at column $1, row $2"
}

dir=$(e2e_tmpdir)
e2e_start "$dir"
e2e_wait_for " LOG-WBL Configuration Setup"
e2e_send_text "k1abc"
e2e_wait_for "Callsign -►K1ABC"
e2e_send PageDown
e2e_wait_for "<Page Dn> = SCREEN COLOR: 1"
e2e_send F2
e2e_wait_for "<F2> = PRINTER TYPE: Standard"
e2e_click 50 12
e2e_wait_cursor 15 12       # editing the baud, the pause after the click is over
e2e_send_text "9600"
e2e_wait_for "TNC Baud -►9600"
e2e_send Escape
e2e_wait_file "$dir/LOG-WBL.CFG"

expected=$(printf 'K1ABC,SAMPLE\r\n0,0           ,9600\r\n 1 , 7 \r\nmm-dd-yy,0\r\n37.7,-98.5\r\nRIG-WBL,DX-WBL %%C, 0 \r\nN,8,1\r\n' | od -An -c)
actual=$(od -An -c "$dir/LOG-WBL.CFG")
[ "$expected" = "$actual" ] || e2e_fail "LOG-WBL.CFG holds: $actual"
echo "PASS"
