#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Damaged files a user may have: a PREFIX.LIB in which no line can be read is reported like a
# missing one; a configuration with an overlong callsign and an absurd UTC offset is cut to
# what the screens hold.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
printf 'W1ABCDEFGHIJKLMNOPQRSTUVW,SAMPLE\r\n0,0           ,1200\r\n 0 , 7 \r\nmm-dd-yy,1e308\r\n37.7,-98.5\r\nRIG-WBL,DX-WBL %%C,-1 \r\nN,8,1\r\n' \
  >"$dir/LOG-WBL.CFG"
printf 'JA   JA   Japan\r\ngarbage\r\n\377\377\377' >"$dir/PREFIX.LIB"
e2e_start_on_logbook "$dir"
e2e_wait_for "PREFIX.LIB NOT FOUND"
e2e_wait_for " W1ABCDEFGHIJ Amateur Radio Logbook "
e2e_screen | grep -qF "W1ABCDEFGHIJK" && e2e_fail "the callsign was not cut to 12"

# The logging screen: the callsign in its key box; the clock is the PC clock plus 24 hours
# at most, so the year shown is this one or the next, never the 1899 of an impossible
# date-time.
e2e_open_logging
e2e_wait_for " W1ABCDEFGHIJ LOGBOOK KEYS "
e2e_screen | grep -qF "W1ABCDEFGHIJK" && e2e_fail "the callsign spilled on the logging screen"
clock=$(e2e_screen | sed -n 2p)
grep -qE "  ($(date +%Y)|$(date -d '+2 days' +%Y))  " <<<"$clock" || e2e_fail "clock shows: $clock"
e2e_send Escape
e2e_wait_for "MAIN MENU"

# The setup screen shows what was read, and writes it back so.
e2e_send Right Down
e2e_wait_menu_bar "SETUP program configuration"
e2e_send Enter
e2e_wait_for "Configuration Setup"
e2e_wait_for "Hours to add to clock time for UTC -►24 "
e2e_send Escape
e2e_wait_for "MAIN MENU"
head -1 "$dir/LOG-WBL.CFG" | grep -qF "W1ABCDEFGHIJ,SAMPLE" || e2e_fail "line 1: $(head -1 "$dir/LOG-WBL.CFG")"
sed -n 4p "$dir/LOG-WBL.CFG" | grep -qF "mm-dd-yy,24" || e2e_fail "line 4: $(sed -n 4p "$dir/LOG-WBL.CFG")"
echo "ok"
