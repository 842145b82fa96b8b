#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start, title screen, logbook prompt, the main menu with its 14 items, the bar moved by
# arrows, Tab and the mouse, Esc to EXIT, the yes/no question and a clean end.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
e2e_write_default_config "$dir"
: >"$dir/SAMPLE.LOG"
e2e_start "$dir"
e2e_wait_for "Version 4.06"
e2e_wait_for " HIT ANY KEY "
e2e_send x
e2e_wait_for "Enter logbook name: SAMPLE"
e2e_send Enter
e2e_wait_for "MAIN MENU"

screen=$(e2e_screen)
for item in "${E2E_MAIN_MENU_ITEMS[@]}"; do
  grep -qF -- "$item" <<<"$screen" || e2e_fail "item missing: $item"
done

e2e_wait_menu_bar "LOG new entries - AUTOMATIC mode"
e2e_send Down
e2e_wait_menu_bar "LOG new entries - MANUAL mode"
e2e_send Right
e2e_wait_menu_bar "SETUP program configuration"
e2e_send Tab
e2e_wait_menu_bar "EXIT from program"
e2e_send Tab
e2e_wait_menu_bar "VIEW in DETAIL entries in logbook"
e2e_send Up
e2e_wait_menu_bar "VIEW in DETAIL entries in logbook"
e2e_click 10 13
e2e_wait_menu_bar "QSL LABELS output to printer"   # drawn once the pause after the click is over
e2e_send x
e2e_wait_for "Use <Arrow> or <Tab> keys - THEN hit"

e2e_send Escape
e2e_wait_menu_bar "EXIT from program"
e2e_screen | grep -qF "(Y/N)?" && e2e_fail "Esc must not choose EXIT"
e2e_send Enter
e2e_wait_for "EXIT from program   (Y/N)?"
e2e_exit_with_yes
modes=$(tmux -L "$E2E_SOCKET" display-message -p -t e2e \
  '#{alternate_on} #{mouse_any_flag} #{mouse_all_flag} #{mouse_sgr_flag} #{keypad_flag}')
[ "$modes" = "0 0 0 0 0" ] ||
  e2e_fail "terminal not restored (alternate mouse-any mouse-all sgr keypad: $modes)"
e2e_screen | grep -qF "MAIN MENU" && e2e_fail "the menu is left on the terminal"
echo "PASS: main menu"
