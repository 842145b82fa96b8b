#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A rig behind rigctld on 2 m, 70 cm and 23 cm: tuning, F6 then Esc and a memory edit leave it where it
# is (rigctld_bands.sh).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/rigctld_bands.sh" 144200 432100 1296200
