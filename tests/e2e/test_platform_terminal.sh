#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The terminal backend seen by a user: glyphs and colours, the mouse, a terminal too small
# and resized, a terminal without colours or UTF-8, and the terminal left clean when the
# program is killed.
source "$(dirname "$0")/lib.sh"

# ---- colour terminal with UTF-8: the setup screen of a first start ----
dir=$(e2e_tmpdir)
e2e_start "$dir"
e2e_wait_for "Configuration Setup"
e2e_screen | grep -qF "╒══════" || e2e_fail "CP437 line drawing not shown as Unicode"
e2e_screen | grep -qF -- "-►" || e2e_fail "CP437 arrow 10h not shown"
[ "$(e2e_flag alternate_on)" = 1 ] || e2e_fail "not on the alternate screen"
[ "$(e2e_flag mouse_any_flag)" = 1 ] || e2e_fail "mouse motion reporting not on"
# The title bar in the highlight attribute 70h: black (30) on light grey (47).
_e2e_tmux capture-pane -p -e -t e2e | head -1 | grep -qF $'\e[30m\e[47m LOG-WBL' ||
  e2e_fail "title bar not black on grey"

# A click on the row of the TNC baud field puts the field editor there.
e2e_wait_cursor 4 15
e2e_click 20 12
e2e_wait_cursor 12 15

# Too small, then large enough again.
_e2e_tmux resize-window -t e2e -x 60 -y 20
e2e_wait_for "Please enlarge the terminal to 80 x 25"
_e2e_tmux resize-window -t e2e -x 100 -y 30
e2e_wait_for "Configuration Setup"
e2e_wait_gone "Please enlarge"
e2e_screen | sed -n 12p | grep -qF "TNC Baud -►1200" || e2e_fail "screen not repainted at top left"

# Killed: the terminal comes back in its normal state.
kill -TERM "$(e2e_pid)"
e2e_wait_exit
[ "$E2E_EXIT_STATUS" = 143 ] || e2e_fail "exit status $E2E_EXIT_STATUS after SIGTERM"
[ "$(e2e_flag alternate_on)" = 0 ] || e2e_fail "alternate screen left on"
[ "$(e2e_flag mouse_any_flag)" = 0 ] || e2e_fail "mouse reporting left on"
e2e_screen | grep -qF "Configuration Setup" && e2e_fail "program screen left behind"
e2e_stop

# ---- a terminal without colours and a locale without UTF-8 ----
dir=$(e2e_tmpdir)
E2E_TERM=vt100 E2E_LANG=C e2e_start "$dir"
e2e_wait_for "Configuration Setup"
e2e_screen | grep -qF "+-----" || e2e_fail "no ASCII line drawing"
e2e_screen | grep -qF -- "->Q9WBL" || e2e_fail "no ASCII arrow"
e2e_screen | grep -q $'[\x80-\xff]' && e2e_fail "non-ASCII byte on an ASCII terminal"
_e2e_tmux capture-pane -p -e -t e2e | head -1 | grep -qF $'\e[7m LOG-WBL' ||
  e2e_fail "title bar not in reverse video"
kill -INT "$(e2e_pid)"
e2e_wait_exit
[ "$E2E_EXIT_STATUS" = 130 ] || e2e_fail "exit status $E2E_EXIT_STATUS after SIGINT"
echo "ok"
