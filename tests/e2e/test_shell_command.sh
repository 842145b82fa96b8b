#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The shell menu: a typed command runs and writes its file, " HIT ANY KEY " follows and the
# main menu comes back intact; an interactive shell left with exit returns to the menu; a
# $SHELL that does not exist is reported.
source "$(dirname "$0")/lib.sh"

menu_intact() {
  e2e_wait_for "MAIN MENU"
  e2e_wait_gone "Select SHELL"
  local screen item
  screen=$(e2e_screen)
  for item in "${E2E_MAIN_MENU_ITEMS[@]}"; do
    grep -qF -- "$item" <<<"$screen" || e2e_fail "item missing after the run: $item"
  done
}

# open_shell_choice CHOICE - from the main menu into the shell menu and down to the choice,
# one key at a time (keys typed during the short pause after a key are dropped).
choices=("Run: RIG-WBL" "Run: DX-WBL %C" "Run another program or DOS command" "Go to DOS")
open_shell_choice() {
  local choice
  e2e_wait_until e2e_menu_bar_on "RUN another PROGRAM or DOS"
  e2e_send Enter
  e2e_wait_for "Select SHELL"
  for choice in "${choices[@]}"; do
    e2e_wait_until e2e_shell_bar_on "$choice"
    [ "$choice" = "$1" ] && return 0
    e2e_send Down
  done
  e2e_fail "no shell choice $1"
}

dir=$(e2e_tmpdir)
e2e_start_on_logbook "$dir"
e2e_send Right

# A typed command.
open_shell_choice "Run another program or DOS command"
e2e_send Enter
e2e_wait_for "DOS Command or Program Name:"
e2e_send_text "echo hello from the shell >shell-out.txt"
e2e_send Enter
e2e_wait_for " HIT ANY KEY"
[ "$(cat "$dir/shell-out.txt" 2>/dev/null)" = "hello from the shell" ] ||
  e2e_fail "the command did not write its file"
e2e_send x
menu_intact

# An interactive shell, left with exit.
open_shell_choice "Go to DOS"
e2e_send Enter
e2e_wait_gone "Select SHELL"
e2e_send_text 'echo "shell answers $((6 * 7))"'
e2e_send Enter
e2e_wait_for "shell answers 42"
e2e_send_text "exit"
e2e_send Enter
e2e_wait_for " HIT ANY KEY"
e2e_send x
menu_intact
[ "$(tmux -L "$E2E_SOCKET" display-message -p -t e2e '#{pane_dead}')" = 0 ] ||
  e2e_fail "the program ended"

e2e_send Escape
e2e_wait_until e2e_menu_bar_on "EXIT from program"
e2e_send Enter
e2e_wait_for "(Y/N)?"
e2e_exit_with_yes
e2e_stop

# "Go to DOS" with a $SHELL that does not exist: the error line, no run, the menu again.
dir=$(e2e_tmpdir)
E2E_ENV="SHELL=/no/such/shell" e2e_start_on_logbook "$dir"
e2e_send Right
open_shell_choice "Go to DOS"
e2e_send Enter
e2e_wait_for "ERROR: /no/such/shell not found!"
e2e_wait_for " HIT ANY KEY"
e2e_send x
menu_intact
echo "PASS: shell command"
