#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A notepad entry made with F5 on the edit screen and saved with F1: the .NOT record, the
# QSO's note number, and the note shown under its QSO in the detail view with the "*" mark.
source "$(dirname "$0")/lib.sh"

fixture="$(dirname "$0")/../fixtures/review/THREE-QSOS.LOG"
field_at() { dd if="$1" bs=1 skip="$2" count="$3" 2>/dev/null; }

# notepad_ready - the window takes keys only after its short pause: types a mark until it
# shows on the first note line, then takes it back.
notepad_ready() {
  local i j k
  for ((i = 0; i < 20; i++)); do
    e2e_send_text "#"
    for ((j = 0; j < 5; j++)); do
      local marks
      marks=$(e2e_screen | sed -n 2p | grep -o '#' | wc -l)
      if [ "$marks" -gt 0 ]; then
        for ((k = 0; k < marks; k++)); do e2e_send BSpace; done
        for ((k = 0; k < 50; k++)); do
          [ -z "$(e2e_screen | sed -n 2p | tr -d ' ')" ] && return 0
          sleep 0.1
        done
        e2e_fail "the marks did not go from the note line"
      fi
      sleep 0.1
    done
  done
  e2e_fail "the notepad window takes no keys"
}

dir=$(e2e_tmpdir)
cp "$fixture" "$dir/SAMPLE.LOG"
e2e_start_at_main_menu "$dir"

# EDIT is two rows below automatic logging, where the bar starts.
e2e_send Down Down Enter
e2e_wait_for "Enter a CALLSIGN pattern for EDIT"
e2e_send_text "K3"
e2e_send Enter
e2e_wait_for "EDIT Entry # 3"
e2e_wait_for "<F5> = Make NotePad"
e2e_send F5
e2e_wait_for "NOTEPAD Entry... Hit <F1> to update"
notepad_ready
e2e_send_text "ANTENNA WAS A DIPOLE"
e2e_send Down
e2e_send_text "SECOND LINE"
e2e_send F1
e2e_wait_for "<F5> = Edit NotePad"
e2e_wait_for "<F6> = DELETE Notepad"
e2e_send Escape
e2e_wait_for "MAIN MENU"

# The first note of a logbook goes to record 2 of the .NOT file.
note="$dir/SAMPLE.NOT"
[ "$(stat -c %s "$note")" = 960 ] || e2e_fail "notepad file is not two records long"
[ "$(field_at "$note" 480 20)" = "ANTENNA WAS A DIPOLE" ] || e2e_fail "line 1 of the note"
[ "$(field_at "$note" 560 11)" = "SECOND LINE" ] || e2e_fail "line 2 of the note"
[ "$(od -An -tu4 -j $((2 * 166 + 162)) -N4 "$dir/SAMPLE.LOG" | tr -d ' ')" = 2 ] ||
  e2e_fail "the QSO does not point to note 2"

# The detail view shows the note under its QSO and marks the QSO with "*".
e2e_send Up Up Up Up Up Up Enter
e2e_wait_for "<Home><End> = Position"
screen=$(e2e_screen)
grep -qE "^ANTENNA WAS A DIPOLE *$" <<<"$screen" || e2e_fail "note line 1 not under the QSO"
grep -qE "^SECOND LINE *$" <<<"$screen" || e2e_fail "note line 2 not under the QSO"
grep -qE "^3    T3 .*THIRD +\*$" <<<"$screen" || e2e_fail "the QSO lacks its notepad mark"
e2e_send Escape
e2e_wait_for "MAIN MENU"
echo "PASS: review notepad"
