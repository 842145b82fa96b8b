#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The local memory screen with a TS-850S simulator: F1 saves the radio's setting into a slot
# of LOG-WBL.MEM, and Enter recalls it into the radio after the radio has moved elsewhere.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/radio_lib.sh"

dir=$(e2e_tmpdir)
radio_start "$dir" 9
e2e_start_at_main_menu "$dir"
e2e_open_logging
e2e_wait_for "FREQUENCY -"$'\u25ba'"14.025.00"
e2e_send F10
e2e_wait_for "TS-850S LOCAL MEMORY CONTROL"
e2e_wait_for "FILE = LOG-WBL"
e2e_wait_for "Freq.: 14.025.00"

# A new file holds 22 empty records.
python3 - "$dir/LOG-WBL.MEM" <<'PY' || e2e_fail "new memory file bytes"
import sys
data = open(sys.argv[1], "rb").read()
assert data == b"\0" * 1100, (len(data), data[:60])
PY

# The selection starts on slot 4; save the radio's setting there with a comment.
radio_control "$dir" "MD3;"
e2e_wait_for "MODE.: CW"
e2e_send F1
e2e_wait_for "│  4        .   .             >"
e2e_send_text "dx window"
e2e_send Enter
e2e_wait_for "│  4   14.025.00   CW     A    dx window"
python3 - "$dir/LOG-WBL.MEM" <<'PY' || e2e_fail "saved memory bytes"
import sys
data = open(sys.argv[1], "rb").read()
assert len(data) == 1100, len(data)
assert data[:150] == b"\0" * 150, data[:150]
rec = data[150:200]
assert rec[:13] == b"0001402500003", rec
assert rec[13:38] == b"dx window".ljust(25), rec[13:38]
assert rec[38:39] in (b"0", b" "), rec
assert rec[39:50].isdigit(), rec
assert data[200:] == b"\0" * 900, data[200:]
PY

# Move the radio away, then recall slot 4 into it.
radio_control "$dir" "FA00021074000;"
radio_control "$dir" "MD2;"
e2e_wait_for "Freq.: 21.074.00"
e2e_wait_for "MODE.: USB"
e2e_send Enter
radio_wait_state "$dir" "FA=00014025000"
radio_wait_state "$dir" "MD=3"
e2e_wait_for "Freq.: 14.025.00"
e2e_wait_for "MODE.: CW"

e2e_send Escape
e2e_wait_for "FREQUENCY -"$'\u25ba'"14.025.00"
