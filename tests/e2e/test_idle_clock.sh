#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program at rest on the logging screen: the clock turns over second by second and keeps
# to the system clock, keys typed after quiet spells are taken, and a lone Esc is Esc.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_start_at_main_menu "$dir"
e2e_open_logging
e2e_wait_for "<F1>  = Save QSO 1"

# The clock "ddd mmm dd  hh:mm:ss  yyyy" at row 2, column 52 (UTC offset 0: the local time).
clock() {
  e2e_screen | sed -n 2p | grep -oE '[A-Z][a-z]{2} [A-Z][a-z]{2} [0-9]{2}  [0-9]{2}:[0-9]{2}:[0-9]{2}  [0-9]{4}'
}
seconds_of() { awk '{split($4, t, ":"); print t[1] * 3600 + t[2] * 60 + t[3]}' <<<"$1"; }
_clock_moved() { [ "$(clock)" != "$1" ]; }

shown=$(clock) || e2e_fail "no clock on the logging screen"
for turn in 1 2 3; do
  _e2e_poll 3 _clock_moved "$shown" || e2e_fail "the clock stood still at '$shown' (turn $turn)"
  next=$(clock)
  step=$(( ($(seconds_of "$next") - $(seconds_of "$shown") + 86400) % 86400 ))
  # One second a turn; two when this poll of the screen came late.
  [ "$step" -ge 1 ] && [ "$step" -le 2 ] || e2e_fail "the clock went from '$shown' to '$next'"
  shown=$next
done
now=$(date +%s)
system=$(( (now - $(date -d "$(date +%F) 00:00:00" +%s)) ))
drift=$(( ($(seconds_of "$(clock)") - system + 86400) % 86400 ))
[ "$drift" -le 2 ] || [ "$drift" -ge 86398 ] || e2e_fail "the clock is ${drift}s off the system clock"

# A callsign typed in two parts with a quiet spell of a clock turn between them.
e2e_type_to 2 17 "dl1"
shown=$(clock)
_e2e_poll 3 _clock_moved "$shown" || e2e_fail "the clock stood still while typing"
e2e_type_to 2 20 "abc"
e2e_screen | sed -n 2p | grep -qF "DL1ABC" || e2e_fail "the callsign typed after a pause is not shown"

# A lone Esc, after the Esc/Alt gap, leaves the logging screen.
e2e_send BSpace BSpace BSpace BSpace BSpace BSpace
e2e_wait_cursor 2 14
e2e_send Escape
e2e_wait_for "MAIN MENU"
echo "ok"
