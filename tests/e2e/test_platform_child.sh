#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A program run from LOG-WBL gets the terminal in its normal mode, and what it printed stays
# on the screen together with " HIT ANY KEY " until a key is hit; then the screen comes back.
source "$(dirname "$0")/lib.sh"

dir=$(e2e_tmpdir)
# The command field is short: the child's work stands in a script.
cat >"$dir/child.sh" <<'CHILD'
printf 'child line %s\n' one two
stty -a | grep -q -- -icanon || echo canonical
CHILD
e2e_start_on_logbook "$dir"
e2e_send Right
e2e_wait_until e2e_menu_bar_on "RUN another PROGRAM or DOS"
e2e_send Enter
e2e_wait_for "Select SHELL"
for choice in "Run: DX-WBL %C" "Run another program or DOS command"; do
  e2e_send Down
  e2e_wait_until e2e_shell_bar_on "$choice"
done
e2e_send Enter
e2e_wait_for "DOS Command or Program Name:"
e2e_send_text "sh child.sh"
e2e_send Enter
e2e_wait_for " HIT ANY KEY"
screen=$(e2e_screen)
grep -qF "child line one" <<<"$screen" || e2e_fail "the child's output is not on the screen"
grep -qF "child line two" <<<"$screen" || e2e_fail "the child's output is not on the screen"
grep -qF "canonical" <<<"$screen" || e2e_fail "the child did not get the terminal in normal mode"
grep -qF "Select SHELL" <<<"$screen" && e2e_fail "the menu was drawn over the child's output"
e2e_send x
e2e_wait_for "MAIN MENU"
e2e_wait_gone "child line one"
[ "$(e2e_flag mouse_any_flag)" = 1 ] || e2e_fail "mouse reporting not back on"
[ "$(e2e_flag alternate_on)" = 1 ] || e2e_fail "the program's screen is not back"
echo "ok"
