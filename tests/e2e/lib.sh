# SPDX-License-Identifier: MIT
# Functions for end-to-end tests: the real binary in a detached tmux of 80 x 25, keys sent,
# the screen read back. A test sources this file; its $1 is the binary under test.
#
#   source "$(dirname "$0")/lib.sh"
#   dir=$(e2e_tmpdir)
#   e2e_write_default_config "$dir"
#   e2e_start "$dir"                # or e2e_start_at_main_menu "$dir"
#   e2e_wait_for " MAIN MENU "
#   e2e_send Down Enter
#   e2e_click 10 5
#   e2e_wait_exit; [ "$E2E_EXIT_STATUS" = 0 ] || e2e_fail "exit status"
#
# Never sleep for a fixed time: wait for what the screen shows.

set -u

E2E_BIN=${1:-}
[ -n "$E2E_BIN" ] && E2E_BIN=$(realpath "$E2E_BIN")
E2E_SOCKET=""
E2E_SOCKETS=()
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX")
E2E_EXIT_STATUS=""
E2E_STATUS_FILE=""

_e2e_cleanup() {
  local socket
  for socket in "${E2E_SOCKETS[@]}"; do
    tmux -L "$socket" kill-server >/dev/null 2>&1 || true
  done
  rm -rf "$E2E_TMP"
}
trap _e2e_cleanup EXIT

_e2e_tmux() { tmux -L "$E2E_SOCKET" "$@"; }

# A fresh directory, removed when the test ends.
e2e_tmpdir() { mktemp -d "$E2E_TMP/dir.XXXXXX"; }

# The configuration file with every default value, so the program starts without the setup
# screen: seven lines ended by CR LF.
e2e_write_default_config() {
  printf 'Q9WBL,SAMPLE\r\n0,0           ,1200\r\n 0 , 7 \r\nmm-dd-yy,0\r\n37.7,-98.5\r\nRIG-WBL,DX-WBL %%C,-1 \r\nN,8,1\r\n' \
    >"$1/LOG-WBL.CFG"
}

# e2e_start DIR [ARGS...] - starts the binary in DIR with the arguments. E2E_TERM and E2E_LANG
# change the terminal type and locale (default xterm-256color and C.UTF-8); E2E_ENV adds
# settings of the environment, as words VAR=VALUE separated by blanks.
e2e_start() {
  local dir=$1
  shift
  [ -x "$E2E_BIN" ] || e2e_fail "binary not found: $E2E_BIN"
  # A tmux server of its own for every start, so tests can run in parallel.
  E2E_SOCKET="e2e-$$-${RANDOM}-${#E2E_SOCKETS[@]}"
  E2E_SOCKETS+=("$E2E_SOCKET")
  E2E_STATUS_FILE="$E2E_TMP/status.${#E2E_SOCKETS[@]}"
  rm -f "$E2E_STATUS_FILE"
  # A small shell runs the program, waits for it and writes its exit status: the status does
  # not depend on tmux collecting it, and the program is gone once it has ended.
  local cmd
  cmd="$(printf '%q ' sh -c '"$@"; echo $? >'"$(printf '%q' "$E2E_STATUS_FILE")" sh \
    env TERM="${E2E_TERM:-xterm-256color}" LANG="${E2E_LANG:-C.UTF-8}" \
    LC_ALL="${E2E_LANG:-C.UTF-8}" ${E2E_ENV:-} "$E2E_BIN" "$@")"
  # The pane keeps its last screen once the program has ended.
  printf 'set -g remain-on-exit on\nset -g status off\n' >"$E2E_TMP/tmux.conf"
  _e2e_tmux -f "$E2E_TMP/tmux.conf" new-session -d -x 80 -y 25 -s e2e -c "$dir" "$cmd" ||
    e2e_fail "tmux did not start"
}

# _e2e_usual_files DIR - the default configuration and an empty logbook SAMPLE.LOG in DIR,
# each only where DIR does not hold one already.
_e2e_usual_files() {
  [ -e "$1/LOG-WBL.CFG" ] || e2e_write_default_config "$1"
  [ -e "$1/SAMPLE.LOG" ] || : >"$1/SAMPLE.LOG"
}

# e2e_pass_title - once the title screen is up (its frame of blocks is drawn before the logo's
# animation starts), a key: it ends the animation and answers the title's prompt at once, so
# a start does not wait for " HIT ANY KEY " (the title screen's own test watches that).
e2e_pass_title() {
  e2e_wait_for "████████████████████████████████████████████████"
  e2e_send x
}

# e2e_start_at_main_menu DIR - the usual start: the usual files in DIR, the program started
# there, a key for the title screen, Enter on the logbook prompt, and the main menu.
e2e_start_at_main_menu() {
  local dir=$1
  _e2e_usual_files "$dir"
  e2e_start "$dir"
  e2e_pass_title
  e2e_wait_for "Enter logbook name: SAMPLE"
  e2e_send Enter
  e2e_wait_for "MAIN MENU"
}

# e2e_start_on_logbook DIR - the usual files in DIR and the program started there with the
# logbook SAMPLE named on its command line, which leads straight to the main menu.
e2e_start_on_logbook() {
  _e2e_usual_files "$1"
  e2e_start "$1" SAMPLE
  e2e_wait_for "MAIN MENU"
}

# e2e_open_logging - from the main menu with the bar on automatic logging (where it starts),
# opens the logging screen.
e2e_open_logging() {
  e2e_send Enter
  e2e_wait_for "OPERATION: AUTOMATIC ENTRY"
}

# e2e_start_on_cluster DIR - a TNC simulator serving TCP on a free loopback port (DIR/feed is
# what it sends, DIR/received what it got), the default configuration with the TNC on port 2
# bound to it, and the program started in DIR on the logging screen.
e2e_start_on_cluster() {
  local dir=$1 sim port
  sim="$(dirname "$E2E_BIN")/TncSim"
  [ -x "$sim" ] || e2e_fail "simulator not found: $sim"
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  : >"$dir/feed"
  "$sim" --tcp "$port" --feed "$dir/feed" --record "$dir/received" &
  E2E_SIM_PID=$!
  trap 'kill $E2E_SIM_PID 2>/dev/null; _e2e_cleanup' EXIT
  e2e_write_default_config "$dir"
  sed -i 's/^0,0 /2,0 /' "$dir/LOG-WBL.CFG"
  export LOGWBL_COM2="tcp:127.0.0.1:$port"
  e2e_start_at_main_menu "$dir"
  e2e_open_logging
  e2e_wait_for "<F1>  = Save QSO 1"
}

# e2e_start_node DIR [ARGS...] - the tests' own telnet cluster node (cluster_node.py, ARGS
# are its options) on a free loopback port: DIR/feed is what it sends after the login,
# DIR/received what it got, DIR/events what happened. The default configuration in DIR has
# the TNC on port 2, bound to the node.
e2e_start_node() {
  local dir=$1
  shift
  : >"$dir/feed"
  : >"$dir/events"
  python3 "$(dirname "${BASH_SOURCE[0]}")/cluster_node.py" --port-file "$dir/port" \
    --feed "$dir/feed" --record "$dir/received" --events "$dir/events" "$@" &
  E2E_NODE_PID=$!
  trap 'kill $E2E_NODE_PID 2>/dev/null; _e2e_cleanup' EXIT
  e2e_wait_file "$dir/port"
  e2e_write_default_config "$dir"
  sed -i 's/^0,0 /2,0 /' "$dir/LOG-WBL.CFG"
  E2E_NODE_TARGET="127.0.0.1:$(cat "$dir/port")"
  export LOGWBL_COM2="tcp:$E2E_NODE_TARGET"
}

# e2e_mount_small_disk DIR - a 64 KB tmpfs on the new directory DIR, unmounted when the test
# ends (after the program, which must be gone first); the test is skipped where it cannot be
# mounted (not root, no mount rights).
e2e_mount_small_disk() {
  E2E_DISK=$1
  mkdir "$E2E_DISK"
  mount -t tmpfs -o size=64k tmpfs "$E2E_DISK" 2>/dev/null ||
    e2e_skip "cannot mount a tmpfs here (needs root and mount rights)"
  trap 'e2e_stop; umount "$E2E_DISK" 2>/dev/null || umount -l "$E2E_DISK" 2>/dev/null || true; _e2e_cleanup' EXIT
}

# Ends the program and its tmux (a test may start another one afterwards).
e2e_stop() { _e2e_tmux kill-server >/dev/null 2>&1 || true; }

# e2e_send KEYS... - tmux key names: Enter Escape Tab BSpace Up Down Left Right Home End
# PageUp PageDown IC DC F1..F12 C-x M-x, or plain words typed as they are.
e2e_send() { _e2e_tmux send-keys -t e2e "$@"; }

# e2e_send_text TEXT - types the text literally.
e2e_send_text() { _e2e_tmux send-keys -t e2e -l -- "$1"; }

# The screen as text, 25 lines.
e2e_screen() { _e2e_tmux capture-pane -p -t e2e; }

# The screen with the lines scrolled off above it (what a program printed as it ended).
e2e_screen_history() { _e2e_tmux capture-pane -p -S - -t e2e; }

# The screen with its colours and attributes as SGR escape sequences.
e2e_screen_attrs() { _e2e_tmux capture-pane -p -e -t e2e; }

# _e2e_poll TIMEOUT COMMAND... - true as soon as the command succeeds, tried every 0.1 s;
# false when it has not within TIMEOUT seconds.
_e2e_poll() {
  local tries=$(($1 * 10)) i
  shift
  for ((i = 0; i < tries; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

_e2e_screen_has() { e2e_screen | grep -qF -- "$1"; }
_e2e_screen_lacks() { ! _e2e_screen_has "$1"; }

# e2e_wait_file FILE [TIMEOUT] - waits until FILE exists (seconds, default 10).
e2e_wait_file() {
  local file=$1 timeout=${2:-10}
  _e2e_poll "$timeout" test -e "$file" ||
    e2e_fail "timed out after ${timeout}s waiting for the file $file"
}

# e2e_wait_for TEXT [TIMEOUT] - waits until TEXT is on the screen (seconds, default 10).
e2e_wait_for() {
  local text=$1 timeout=${2:-10}
  _e2e_poll "$timeout" _e2e_screen_has "$text" ||
    e2e_fail "timed out after ${timeout}s waiting for: $text"
}

# e2e_wait_gone TEXT [TIMEOUT] - waits until TEXT has left the screen.
e2e_wait_gone() {
  local text=$1 timeout=${2:-10}
  _e2e_poll "$timeout" _e2e_screen_lacks "$text" ||
    e2e_fail "timed out after ${timeout}s waiting for this to go: $text"
}

# The 14 items of the main menu with the logbook SAMPLE, left column and right column by row.
E2E_MAIN_MENU_ITEMS=(
  "VIEW in DETAIL entries in logbook" "LOAD new logbook entries from disk"
  "QUICK VIEW entries in SAMPLE" "SORT logbook file by any field"
  "PRINT logbook record pages" "SEARCH log - Print/File/QSL options"
  "QSL LABELS output to printer" "NORMAL mode - switch for CONTEST"
  "LOG new entries - AUTOMATIC mode" "RUN another PROGRAM or DOS"
  "LOG new entries - MANUAL mode" "SETUP program configuration"
  "EDIT an entry - based on callsign" "EXIT from program"
)

# The item under the main menu's highlight bar (black on light grey).
e2e_menu_bar_text() {
  e2e_screen_attrs |
    sed -n 's/.*\x1b\[30m\x1b\[47m\([A-Za-z][^\x1b]*[A-Za-z]\) *\x1b.*/\1/p' | head -1
}

# e2e_wait_menu_bar TEXT - waits until the main menu's bar stands on the item.
_e2e_menu_bar_is() { [ "$(e2e_menu_bar_text)" = "$1" ]; }
e2e_wait_menu_bar() {
  _e2e_poll 10 _e2e_menu_bar_is "$1" ||
    e2e_fail "bar not on \"$1\" but on \"$(e2e_menu_bar_text)\""
}

# e2e_menu_bar_on TEXT - true when the main menu's bar (black on light grey) starts with TEXT;
# e2e_shell_bar_on TEXT - the same for the shell menu's bar (light grey on black over its
# highlighted interior).
e2e_menu_bar_on() { e2e_screen_attrs | grep -qF -- $'\e[30m\e[47m'"$1"; }
e2e_shell_bar_on() { e2e_screen_attrs | grep -qF -- $'\e[40m '"$1"; }
# e2e_box_bar_on TEXT - the bar of a menu in a box (normal attribute: light grey on black)
# stands on TEXT inside the box's highlighted interior.
e2e_box_bar_on() { e2e_screen_attrs | grep -qE -- $'\e\\[37m\e\\[40m *'"$1"; }

# e2e_open_search - from the main menu to the search's output menu, its bar on "Screen"; from
# the bar's first place (automatic logging), or from the search once the menu keeps it there.
_e2e_bar_at_start_or_search() {
  case "$(e2e_menu_bar_text)" in
    "LOG new entries - AUTOMATIC mode" | "SEARCH log - Print/File/QSL options") ;;
    *) false ;;
  esac
}
e2e_open_search() {
  e2e_wait_until _e2e_bar_at_start_or_search
  if [ "$(e2e_menu_bar_text)" != "SEARCH log - Print/File/QSL options" ]; then
    e2e_send Up
    e2e_wait_menu_bar "QSL LABELS output to printer"
    e2e_send Up
    e2e_wait_menu_bar "PRINT logbook record pages"
    e2e_send Right
    e2e_wait_menu_bar "SEARCH log - Print/File/QSL options"
  fi
  e2e_send Enter
  e2e_wait_for " SEARCH results output to:"
  e2e_wait_until e2e_box_bar_on "Screen"
}

# e2e_wait_until COMMAND... - waits until the command succeeds (10 seconds).
e2e_wait_until() { _e2e_poll 10 "$@" || e2e_fail "timed out waiting until: $*"; }

# The hardware cursor as "ROW COL" (1-based).
e2e_cursor() {
  _e2e_tmux display-message -p -t e2e '#{cursor_y} #{cursor_x}' | awk '{print $1 + 1, $2 + 1}'
}

# e2e_wait_cursor ROW COL [TIMEOUT] - waits until the cursor is at the cell.
_e2e_cursor_at() { [ "$(e2e_cursor)" = "$1 $2" ]; }
e2e_wait_cursor() {
  local timeout=${3:-10}
  _e2e_poll "$timeout" _e2e_cursor_at "$1" "$2" ||
    e2e_fail "cursor at $(e2e_cursor), not at $1 $2, after ${timeout}s"
}

# e2e_key_to ROW COL KEYS... - sends the keys (tmux key names) and waits until the cursor is
# at the cell: the next key then reaches the field the test means, not one the program is
# still moving away from.
e2e_key_to() {
  local row=$1 col=$2
  shift 2
  e2e_send "$@"
  e2e_wait_cursor "$row" "$col"
}

# e2e_type_to ROW COL TEXT - types the text literally and waits until the cursor is at the cell.
e2e_type_to() {
  e2e_send_text "$3"
  e2e_wait_cursor "$1" "$2"
}

# _e2e_input BYTES - writes bytes to the program as if the terminal had sent them.
_e2e_input() {
  local hex
  hex=$(printf '%s' "$1" | od -An -v -tx1 | tr -s ' \n' ' ')
  # shellcheck disable=SC2086
  _e2e_tmux send-keys -t e2e -H $hex
}

# e2e_click COL ROW [BUTTON] - a press and release at the cell (1-based); BUTTON 1 left
# (default), 2 right, 3 middle. Sent as xterm SGR mouse reports, both in one write: a release
# that came in only after the pause which follows a click would leave the button held for the
# next poll, which then takes it for a second click and pauses again (a key sent meanwhile is
# lost). After a click, wait for what it shows (the bar, the cursor) before the next key: the
# program draws that once the pause is over.
e2e_click() {
  local col=$1 row=$2 button=${3:-1} code
  case $button in
    2) code=2 ;;
    3) code=1 ;;
    *) code=0 ;;
  esac
  _e2e_input $'\e'"[<${code};${col};${row}M"$'\e'"[<${code};${col};${row}m"
}

# e2e_mouse_move COL ROW - pointer motion without a button.
e2e_mouse_move() { _e2e_input $'\e'"[<35;$1;$2M"; }

_e2e_pane_dead() { [ "$(_e2e_tmux display-message -p -t e2e '#{pane_dead}')" = 1 ]; }

# e2e_wait_exit [TIMEOUT] - waits until the program has ended; its exit status is left in
# E2E_EXIT_STATUS (128 + N when signal N ended it).
e2e_wait_exit() {
  local timeout=${1:-10}
  local tries=$((timeout * 10)) i
  for ((i = 0; i < tries; i++)); do
    if [ -s "$E2E_STATUS_FILE" ]; then
      E2E_EXIT_STATUS=$(cat "$E2E_STATUS_FILE")
      # and the pane has shown everything the program wrote
      _e2e_poll 5 _e2e_pane_dead || e2e_fail "the program ended but its pane did not close"
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "program did not end within ${timeout}s"
}

# e2e_exit_with_yes - answers Y to the EXIT question on the screen and checks that the
# program ends with status 0 and is gone.
e2e_exit_with_yes() {
  local pid
  pid=$(e2e_pid)
  # The end must come from the answer: the program is still running when it is given.
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || e2e_fail "the program was not running before Y"
  [ -s "$E2E_STATUS_FILE" ] && e2e_fail "the program had ended before Y"
  e2e_send Y
  e2e_wait_exit
  [ "$E2E_EXIT_STATUS" = 0 ] || e2e_fail "exit status $E2E_EXIT_STATUS"
  return 0
}

# e2e_flag NAME - a tmux pane flag of the terminal's state: alternate_on, mouse_any_flag,
# cursor_flag ... (1 or 0).
e2e_flag() { _e2e_tmux display-message -p -t e2e "#{$1}"; }

# The process id of the program under test (a child of the pane's shell).
e2e_pid() {
  local shell
  shell=$(_e2e_tmux display-message -p -t e2e '#{pane_pid}')
  awk '{print $1}' "/proc/$shell/task/$shell/children" 2>/dev/null
}

# e2e_skip MSG - ends the test as skipped (ctest counts exit status 77 as a skip).
e2e_skip() {
  echo "SKIP: $*"
  exit 77
}

# e2e_fail MSG - ends the test as failed, with the screen.
e2e_fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  e2e_screen >&2 2>/dev/null || true
  echo "----------------" >&2
  exit 1
}

# e2e_save_qso CALL - on the logging screen with the cursor in the callsign field: types the
# call, saves with F1 and answers the band question (no radio, so it is always asked). The
# caller waits for what follows ("Logged @" or the error on the main menu).
e2e_save_qso() {
  e2e_send_text "$1"
  e2e_wait_for "CALLSIGN -►$1"
  e2e_send F1
  e2e_wait_for "Choose the BAND for this QSO:"
  e2e_send Enter
}

# e2e_records N FILE - writes a logbook of N QSOs (K1AA, K1AB, ...): per record the callsign,
# blank text fields, the start and end date-times, blank fields again and notepad number 0.
e2e_records() {
  python3 - "$1" "$2" <<'PY'
import struct, sys
n, path = int(sys.argv[1]), sys.argv[2]
with open(path, "wb") as f:
    for i in range(n):
        call = ("K1A" + chr(ord("A") + i % 26)).ljust(12).encode()
        f.write(call + b" " * 68 + struct.pack("<dd", 46000.5, 46000.51) + b" " * 66 +
                struct.pack("<i", 0))
PY
}
