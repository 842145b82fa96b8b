# SPDX-License-Identifier: MIT
# Sourced by the radio tests after lib.sh: the radio simulator on a pty as serial port 1, and
# a configuration with the radio on that port.
#   radio_start DIR MODEL         # simulator running, LOGWBL_COM1 set, LOG-WBL.CFG written
#   radio_control DIR "FA00021074000;"
#   radio_wait_state DIR "FN=1"

RADIO_SIM="$(dirname "$E2E_BIN")/RadioSim"
RADIO_PIDS=()

_radio_cleanup() {
  local pid
  for pid in "${RADIO_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  _e2e_cleanup
}
trap _radio_cleanup EXIT

radio_start() {
  local dir=$1 model=$2
  [ -x "$RADIO_SIM" ] || e2e_fail "radio simulator not found: $RADIO_SIM"
  "$RADIO_SIM" --model "$model" --link "$dir/rig" --state "$dir/rig.state" \
    --control "$dir/rig.ctl" >"$dir/rig.out" 2>&1 &
  RADIO_PIDS+=($!)
  e2e_wait_file "$dir/rig.state"
  export LOGWBL_COM1="$dir/rig"
  printf 'Q9WBL,SAMPLE\r\n0,1           ,1200\r\n 0 , 7 \r\nmm-dd-yy,0\r\n37.7,-98.5\r\nRIG-WBL,DX-WBL %%C,-1 \r\nN,8,1\r\n' \
    >"$dir/LOG-WBL.CFG"
}

radio_control() { printf '%s\n' "$2" >"$1/rig.ctl"; }

_radio_state_has() { grep -qxF -- "$2" "$1/rig.state"; }
radio_wait_state() {
  _e2e_poll 10 _radio_state_has "$1" "$2" ||
    e2e_fail "radio never reached $2: $(tr '\n' ' ' <"$1/rig.state")"
}
