# SPDX-License-Identifier: MIT
# Sourced after lib.sh by the band-table tests, with the frequencies in kHz: a rig behind
# rigctld (hamlib's dummy rig) on each of them. PgUp, F6 then Esc, and a memory slot edited
# with Enter through every field leave the rig on its own frequency (give or take one tuning
# step) and the memory file's bytes as they were.
source "$(dirname "${BASH_SOURCE[0]}")/rigctld_lib.sh"
rigctld_required
rigctld_start
rig V VFOA
rig M USB 2400

rig_on() { [ "$(rig f | head -1)" = "$1" ]; }
# Two ticks of the clock on the screen: whatever was sent before has been polled back.
clock() { e2e_screen | sed -n 2p | grep -o '[0-9][0-9]:[0-9][0-9]:[0-9][0-9]'; }
clock_past() { [ "$(clock)" != "$1" ]; }
two_ticks() {
  local tick now
  for tick in 1 2; do
    now=$(clock)
    e2e_wait_until clock_past "$now"
  done
}

rig F "$(($1 * 1000))"
dir=$(e2e_tmpdir)
rigctld_logging "$dir"
e2e_wait_for " Dummy CONTROLS "

for khz in "$@"; do
  hz=$((khz * 1000))
  text="$((khz / 1000)).$(printf '%03d' $((khz % 1000))).00"
  rig F "$hz"
  e2e_wait_for "<F6>  = VFO A -"$'\u25ba'"$text"
  # PgUp: 10 Hz up; from 144 MHz on, 10 Hz is below single precision and the rig stays.
  tuned=$hz
  [ "$khz" -lt 100000 ] && tuned=$((hz + 10))
  e2e_send PageUp
  e2e_wait_until rig_on "$tuned"
  e2e_send F6
  e2e_wait_cursor 14 68
  e2e_send Escape
  two_ticks
  rig_on "$tuned" || e2e_fail "F6 and Esc moved the rig from $tuned to $(rig f | head -1)"

  # The rig's setting saved into slot 4, then edited with Enter through every field.
  rig F "$hz"
  e2e_wait_for "<F6>  = VFO A -"$'\u25ba'"$text"
  e2e_send F10
  e2e_wait_for "Dummy LOCAL MEMORY CONTROL"
  e2e_wait_for "Freq.: $text"
  e2e_send F1
  e2e_wait_cursor 6 32
  e2e_send Enter
  e2e_wait_for "│  4   $text"
  saved=$(od -An -c "$dir/LOG-WBL.MEM" | tr -d ' \n')
  e2e_send F3
  e2e_wait_cursor 6 8
  e2e_key_to 6 20 Enter
  e2e_key_to 6 27 Enter
  e2e_key_to 6 32 Enter
  e2e_send Enter
  e2e_wait_for "│  4   $text"
  edited=$(od -An -c "$dir/LOG-WBL.MEM" | tr -d ' \n')
  [ "$saved" = "$edited" ] || e2e_fail "editing the $text slot changed the memory file"
  head -c 161 "$dir/LOG-WBL.MEM" | tail -c 11 | grep -qx "$(printf '%011d' "$hz")" ||
    e2e_fail "slot 4 does not hold $hz Hz: $(head -c 161 "$dir/LOG-WBL.MEM" | tail -c 11)"
  e2e_send Escape
  e2e_wait_for "OPERATION: AUTOMATIC ENTRY"
done
e2e_send Escape
e2e_wait_for "MAIN MENU"
echo "PASS: $* kHz through rigctld"
