#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The editing cursor on tmux's own terminal type: visible in every field editor, hidden on
# the menus; and a terminal that cannot place the cursor is refused.
source "$(dirname "$0")/lib.sh"

_cursor_shown() { [ "$(e2e_flag cursor_flag)" = "$1" ]; }
# e2e-style wait for the pane's cursor flag (1 shown, 0 hidden).
wait_cursor_flag() {
  _e2e_poll 10 _cursor_shown "$1" || e2e_fail "cursor flag $(e2e_flag cursor_flag), not $1: $2"
}

dir=$(e2e_tmpdir)
: >"$dir/SAMPLE.LOG"
E2E_TERM=tmux-256color e2e_start "$dir"
# First start: the setup screen edits the callsign in overwrite mode.
e2e_wait_for "Configuration Setup"
e2e_wait_cursor 4 15
wait_cursor_flag 1 "setup screen"
e2e_send Escape
e2e_pass_title
e2e_wait_for "Enter logbook name: SAMPLE"
wait_cursor_flag 1 "logbook prompt"
e2e_send Enter
e2e_wait_for "MAIN MENU"
wait_cursor_flag 0 "main menu"

# Edit by callsign: its prompt at row 22, column 55.
e2e_send Down Down
e2e_wait_menu_bar "EDIT an entry - based on callsign"
e2e_send Enter
e2e_wait_for "Enter a CALLSIGN pattern for EDIT"
e2e_wait_cursor 22 55
wait_cursor_flag 1 "edit-by-callsign prompt"
e2e_send Escape
e2e_wait_gone "Enter a CALLSIGN pattern for EDIT"
wait_cursor_flag 0 "main menu again"

# Back in the setup screen, after the cursor was hidden on the menu.
e2e_send Up Up Right Down
e2e_wait_menu_bar "SETUP program configuration"
e2e_send Enter
e2e_wait_for "Configuration Setup"
e2e_wait_cursor 4 15
wait_cursor_flag 1 "setup screen from the menu"
e2e_stop

# ---- TERM=dumb: no cursor addressing, refused like an unknown terminal ----
for term in dumb no-such-terminal; do
  dir=$(e2e_tmpdir)
  E2E_TERM=$term e2e_start "$dir"
  e2e_wait_exit
  [ "$E2E_EXIT_STATUS" = 1 ] || e2e_fail "TERM=$term: exit status $E2E_EXIT_STATUS"
  e2e_screen_history | grep -qF "log-wbl: cannot use this terminal (check TERM)" ||
    e2e_fail "TERM=$term: no message"
  [ -e "$dir/LOG-WBL.CFG" ] && e2e_fail "TERM=$term: the program ran"
  e2e_stop
done
echo "ok"
