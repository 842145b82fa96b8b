#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A radio behind rigctld: the program's radio port is rigctld:127.0.0.1:PORT with hamlib's
# dummy rig. Automatic entry follows what rigctl sets, F8 and PgUp change what rigctl reads
# back, a saved QSO carries the radio's frequency and mode, and a rig that stops answering is
# marked on the panel.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/rigctld_lib.sh"
rigctld_required
rigctld_start

rig_reads() { [ "$(rig "$1" | head -1)" = "$2" ]; }
# The dummy rig names its VFOs A and B, or Main and Sub once they have been switched.
rig_vfo_is() { case "$(rig v | head -1)" in "VFO$1") ;; Main) [ "$1" = A ] ;; Sub) [ "$1" = B ] ;; *) false ;; esac; }

rig V VFOB
rig F 3525000
rig V VFOA
rig F 14025000
rig M USB 2400

dir=$(e2e_tmpdir)
rigctld_logging "$dir"

# The panel is titled with the model of the rig behind rigctld; the entry takes the radio's values.
e2e_wait_for " Dummy CONTROLS "
e2e_wait_for "<F6>  = VFO A -►14.025.00"
e2e_wait_for "<F7>  = VFO B -►3.525.00"
e2e_wait_for "FREQUENCY -►14.025.00"
e2e_wait_for "MODE -►USB"

rig F 7025000
rig M CW 500
e2e_wait_for "FREQUENCY -►7.025.00"
e2e_wait_for "MODE -►CW "

# F8 swaps the receiving VFO on the rig; F8 again comes back to VFO A.
e2e_send F8
e2e_wait_until rig_vfo_is B
e2e_wait_for "<PgUp/PgDn> = Tune VFO B"
e2e_send F8
e2e_wait_until rig_vfo_is A
e2e_wait_for "<PgUp/PgDn> = Tune VFO A"

# PgUp tunes VFO A up by 10 Hz.
e2e_send PageUp
e2e_wait_until rig_reads f 7025010
e2e_wait_for "FREQUENCY -►7.025.01"
# The entry takes the tuned frequency at the next once-a-second poll: two ticks of the clock.
clock() { e2e_screen | sed -n 2p | grep -o '[0-9][0-9]:[0-9][0-9]:[0-9][0-9]'; }
clock_past() { [ "$(clock)" != "$1" ]; }
for tick in 1 2; do
  now=$(clock)
  e2e_wait_until clock_past "$now"
done
e2e_wait_for "FREQUENCY -►7.025.01"

# A QSO saved now carries the radio's frequency and mode.
e2e_type_to 2 18 "w1aw"
e2e_send F1
e2e_wait_for "Logged @ "
e2e_send Escape
e2e_wait_for "MAIN MENU"

python3 - "$dir/SAMPLE.LOG" <<'PY' || e2e_fail "logbook bytes"
import sys
data = open(sys.argv[1], "rb").read()
assert len(data) == 166, len(data)
text = lambda o, w: data[o:o + w].decode("cp437")
assert text(0, 12) == "W1AW        ", text(0, 12)
assert text(96, 9) == "7.025.01 ", repr(text(96, 9))
assert text(105, 4) == "CW  ", repr(text(105, 4))
PY

# A rig that stops answering: the entry keeps the last reading, and the panel marks it old.
# The port is opened again with the screen: a move made on the rig shows once hamlib has
# opened it and read it.
e2e_open_logging
rig F 7025020
e2e_wait_for "FREQUENCY -"$'\u25ba'"7.025.02"
kill -STOP "$RIGCTLD_PID"
e2e_wait_for "<PgUp/PgDn> = Tune VFO A OLD"
e2e_screen | grep -qF "FREQUENCY -"$'\u25ba'"7.025.02" || e2e_fail "the last reading is gone"
kill -CONT "$RIGCTLD_PID"
e2e_wait_gone "Tune VFO A OLD"
e2e_send Escape
e2e_wait_for "MAIN MENU"

echo "PASS: radio through rigctld"
