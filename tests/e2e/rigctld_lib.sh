# SPDX-License-Identifier: MIT
# Sourced after lib.sh by the tests of a radio behind rigctld: hamlib's dummy rig behind a
# rigctld of the test's own, and the program on the logging screen with its radio there.
#   rigctld_required          # skips the test (exit 77) without rigctld, rigctl or the plug-in
#   rigctld_start [DELAY]     # RIGCTLD_PORT, RIGCTLD_PID; with DELAY seconds, a proxy that holds
#                             # back each reply, on RIGCTLD_FRONT (else the same as RIGCTLD_PORT)
#   rig ARGS...               # rigctl on the dummy rig
#   rigctld_logging DIR       # the program on the logging screen, its radio on port 1 there
#   rigctld_slow_logging DELAY  # both, the replies held back DELAY s, the rig on 14.025 MHz USB

_RIGCTLD_PIDS=()
_rigctld_cleanup() {
  local pid
  for pid in "${_RIGCTLD_PIDS[@]}"; do kill -CONT "$pid" 2>/dev/null; kill "$pid" 2>/dev/null; done
  _e2e_cleanup
}
trap _rigctld_cleanup EXIT

rigctld_required() {
  if ! command -v rigctld >/dev/null || ! command -v rigctl >/dev/null; then
    echo "SKIP: rigctld and rigctl (libhamlib-utils) are not installed"
    exit 77
  fi
  if [ ! -e "$(dirname "$E2E_BIN")/log-wbl-hamlib.so" ]; then
    echo "SKIP: the hamlib plug-in (log-wbl-hamlib.so) was not built"
    exit 77
  fi
}

_rigctld_free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

rig() { rigctl -m 2 -r "127.0.0.1:$RIGCTLD_PORT" "$@"; }
_rig_up() { rig f >/dev/null 2>&1; }
# The proxy takes connections (it is a program of its own, slow to start on a busy machine).
_front_up() { (exec 3<>"/dev/tcp/127.0.0.1/$RIGCTLD_FRONT") 2>/dev/null; }

rigctld_start() {
  RIGCTLD_PORT=$(_rigctld_free_port)
  rigctld -m 1 -T 127.0.0.1 -t "$RIGCTLD_PORT" </dev/null >>"$E2E_TMP/rigctld.log" 2>&1 &
  RIGCTLD_PID=$!
  _RIGCTLD_PIDS+=("$RIGCTLD_PID")
  RIGCTLD_FRONT=$RIGCTLD_PORT
  if [ -n "${1:-}" ]; then
    RIGCTLD_FRONT=$(_rigctld_free_port)
    python3 "$(dirname "${BASH_SOURCE[0]}")/rigctld_delay_proxy.py" \
      "$RIGCTLD_FRONT" "$RIGCTLD_PORT" "$1" &
    _RIGCTLD_PIDS+=($!)
  fi
  e2e_wait_until _rig_up
  [ "$RIGCTLD_FRONT" = "$RIGCTLD_PORT" ] || e2e_wait_until _front_up
}

rigctld_logging() {
  local dir=$1
  e2e_write_default_config "$dir"
  # Radio on port 1 of the configuration, port 1 bound to the rigctld (or its proxy).
  sed -i 's/^0,0           ,1200/0,1           ,1200/' "$dir/LOG-WBL.CFG"
  export LOGWBL_COM1="rigctld:127.0.0.1:$RIGCTLD_FRONT"
  e2e_start_at_main_menu "$dir"
  e2e_open_logging
}

# rigctld_slow_logging DELAY: a rigctld of its own whose replies are held back DELAY seconds,
# its rig on 14.025 MHz USB, and the program (in RIGCTLD_DIR) on the logging screen showing it.
rigctld_slow_logging() {
  rigctld_start "$1"
  rig F 14025000
  rig M USB 2400
  RIGCTLD_DIR=$(e2e_tmpdir)
  rigctld_logging "$RIGCTLD_DIR"
  e2e_wait_for " Dummy CONTROLS "
  e2e_wait_for "FREQUENCY -"$'\u25ba'"14.025.00"
}
