#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# An error before the first logbook is loaded (the trap is not armed yet) ends the program with
# a one-line message after the terminal is restored, never a hang or a trace. Run on a pty of
# its own (script) so the bytes the terminal receives can be checked in order.
source "$(dirname "$0")/lib.sh"

command -v script >/dev/null || e2e_skip "script (util-linux) is not installed"
dir=$(e2e_tmpdir)
e2e_write_default_config "$dir"
: >"$dir/SAMPLE.LOG"
mkdir "$dir/SAMPLE.NOT"    # the notepad file cannot be opened
typescript="$dir/typescript"
status=0
(cd "$dir" && TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 timeout 20 \
  script -q -e -c "$(printf '%q' "$E2E_BIN") SAMPLE" "$typescript" </dev/null >/dev/null) ||
  status=$?
[ "$status" = 1 ] || e2e_fail "exit status $status (124 = it hung)"

bytes=$(cat -v "$typescript")
after_restore=${bytes##*'^[[?1049l'}
[ "$after_restore" != "$bytes" ] || e2e_fail "the terminal was never given back its screen"
grep -qF "LOG-WBL: Error Code " <<<"$after_restore" ||
  e2e_fail "no message after the terminal was restored: $after_restore"
grep -qF '^[[?1049h' <<<"$after_restore" && e2e_fail "the program's screen came back"
grep -qF '^[[?1003l' <<<"$bytes" || e2e_fail "mouse reporting left on"
grep -qi "terminate\|abort\|core dumped" <<<"$bytes" && e2e_fail "a raw trace: $after_restore"
echo "PASS: error before the trap is armed"
