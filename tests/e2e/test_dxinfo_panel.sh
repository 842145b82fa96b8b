#!/bin/bash
# SPDX-License-Identifier: MIT
# F5 on the logging screen: the DX panel for a Japanese call from the shipped PREFIX.LIB, the
# country stored into the saved QSO, and the state lookup from the shipped STATES.LIB - both
# files found from a log directory that holds neither.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_start_at_main_menu "$dir"
e2e_screen | grep -qF "NOT FOUND" && e2e_fail "PREFIX.LIB was not found"
e2e_open_logging

e2e_wait_cursor 2 14
e2e_type_to 2 20 "JA1ABC"
e2e_send F5
e2e_wait_for "DX INFO (JA1ABC)"
for text in "DXCC Prefix = JA" "Country = Japan (AS)" "CQ Zone = 25" "ITU Zone = 45" \
  "Beam Heading = 318 degrees" "COUNTRY -►Japan"; do
  e2e_wait_for "$text" 2
done

# Saved, the QSO carries the country (bytes 41 to 60 of the record).
e2e_send F1
e2e_wait_for "Choose the BAND"
e2e_send Enter
e2e_wait_for "Save QSO 2"
country=$(dd if="$dir/SAMPLE.LOG" bs=1 skip=40 count=20 2>/dev/null)
[ "$country" = "Japan               " ] || e2e_fail "COUNTRY in the log: '$country'"

# A station in a state: the state's own heading and comment replace the country's.
e2e_wait_for "COUNTRY -►    "
e2e_wait_cursor 2 14
e2e_type_to 2 19 "W3ABC"
e2e_key_to 9 11 M-a          # the hot letter of STATE
e2e_type_to 9 13 "PA"
e2e_send F5
e2e_wait_for "DX INFO (W3ABC)"
e2e_wait_for "State = PA"
e2e_wait_for "Beam Heading = 72 degrees"
e2e_wait_for "Pennsylvania"
e2e_wait_for "United States of America (NA)"
exit 0
