#!/bin/bash
# SPDX-License-Identifier: MIT
# A first start in an empty directory opens the setup screen; Esc writes the default
# LOG-WBL.CFG byte for byte, and the next start goes past the setup screen.
source "$(dirname "$0")/lib.sh"
fixture="$(cd "$(dirname "$0")/../setup/fixtures" && pwd)/default-LOG-WBL.CFG"

dir=$(e2e_tmpdir)
e2e_start "$dir"
e2e_wait_for " LOG-WBL Configuration Setup"
e2e_wait_for "Callsign -►Q9WBL"
e2e_wait_for "<F1> = DATE FORMAT: mm-dd-yy"
e2e_wait_for "<Page Dn> = SCREEN COLOR: 0"
[ -e "$dir/LOG-WBL.CFG" ] && e2e_fail "the file was written before Esc"

e2e_send Escape
e2e_wait_file "$dir/LOG-WBL.CFG"
e2e_wait_gone " LOG-WBL Configuration Setup"
cmp "$fixture" "$dir/LOG-WBL.CFG" || e2e_fail "LOG-WBL.CFG differs from the default fixture"
_e2e_tmux kill-session -t e2e

# With the file in place the setup screen is not shown again.
e2e_start "$dir"
e2e_wait_for "HIT ANY KEY"
e2e_screen | grep -qF "Configuration Setup" && e2e_fail "setup screen shown with a complete file"
echo "PASS"
