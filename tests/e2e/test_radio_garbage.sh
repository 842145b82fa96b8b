#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A confused radio interface answers the status and frequency queries with bytes that are no
# frequency (an escape sequence, letters): the panel and the entry keep the last good
# frequency, the frame stays whole, the saved QSO carries the good frequency, and the next
# good reply is shown again.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/radio_lib.sh"

dir=$(e2e_tmpdir)
radio_start "$dir" 9
e2e_start_at_main_menu "$dir"
e2e_open_logging
e2e_wait_for "<F7>  = VFO B -"$'\u25ba'"7.025.00"
e2e_wait_for "FREQUENCY -"$'\u25ba'"14.025.00"

commands() { sed -n 's/^COMMANDS=//p' "$dir/rig.state"; }
# Waits until the simulator has answered N more commands (two polls at least).
polled() { [ "$(commands)" -ge $(($1 + 4)) ]; }
radio_control "$dir" $'RAW A \e[2J\aAB.CD1234'
radio_control "$dir" "RAW B 1x.zz;FB0009"
n=$(commands)
e2e_wait_until polled "$n"
screen=$(e2e_screen)
grep -qF "FREQUENCY -"$'\u25ba'"14.025.00" <<<"$screen" || e2e_fail "the entry lost its frequency: $screen"
grep -qF "<F6>  = VFO A -"$'\u25ba'"14.025.00   "$'\u2502' <<<"$screen" ||
  e2e_fail "VFO A shows the garbage or the frame is broken: $screen"
grep -qF "<F7>  = VFO B -"$'\u25ba'"7.025.00    "$'\u2502' <<<"$screen" ||
  e2e_fail "VFO B shows the garbage or the frame is broken: $screen"
grep -qE 'AB\.CD|1x\.zz|\[2J' <<<"$screen" && e2e_fail "garbage on the screen: $screen"

# A QSO saved now carries the last good frequency.
e2e_send_text "dl1abc"
e2e_send Enter
e2e_wait_for "Start QSO: "
e2e_send F1
e2e_wait_for "<F1>  = Save QSO 2"
grep -qa "14.025.00" "$dir/SAMPLE.LOG" || e2e_fail "the saved QSO lacks the frequency"

# The radio makes sense again.
radio_control "$dir" "RAW A 00021074000"
radio_control "$dir" "RAW B 00007025000"
e2e_wait_for "FREQUENCY -"$'\u25ba'"21.074.00"

# Stale bytes whose second half looks like a status reply, then the radio falls silent.
radio_control "$dir" "SEND $(printf 'x%.0s' {1..1024})IF$(printf '9%.0s' {1..40});"
radio_control "$dir" "MUTE"
n=$(commands)
e2e_wait_until polled "$n"
screen=$(e2e_screen)
grep -qF "99999" <<<"$screen" && e2e_fail "stale bytes were taken as the status: $screen"
grep -qF "FREQUENCY -"$'\u25ba'"21.074.00" <<<"$screen" || e2e_fail "the frequency changed: $screen"
radio_control "$dir" "TALK"
radio_control "$dir" "FA00007012000;"
e2e_wait_for "FREQUENCY -"$'\u25ba'"7.012.00"
e2e_send Escape
e2e_wait_for "MAIN MENU"
