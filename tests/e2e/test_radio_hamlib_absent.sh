#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without the hamlib plug-in beside the program (nor installed), a hamlib: radio port says
# that hamlib support is not installed, beside "Radio I/O ERROR" on the main menu.
source "$(dirname "$0")/lib.sh"

# The installed plug-in directory the program also looks in.
for installed in $(strings "$E2E_BIN" | grep '/lib/log-wbl$'); do
  if [ -e "$installed/log-wbl-hamlib.so" ]; then
    echo "SKIP: the hamlib plug-in is installed in $installed"
    exit 77
  fi
done

dir=$(e2e_tmpdir)
mkdir "$dir/bin"
cp "$E2E_BIN" "$dir/bin/log-wbl"
E2E_BIN="$dir/bin/log-wbl"
e2e_write_default_config "$dir"
sed -i 's/^0,0           ,1200/0,1           ,1200/' "$dir/LOG-WBL.CFG"
export LOGWBL_COM1="hamlib:1"
e2e_start_at_main_menu "$dir"
e2e_wait_for "Radio I/O ERROR"
e2e_wait_for "hamlib:1: hamlib support is not installed"
echo "PASS: a hamlib port without the plug-in says so"
