#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A rig behind rigctld on 40, 20 and 6 m: tuning, F6 then Esc and a memory edit leave it where it
# is (rigctld_bands.sh).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/rigctld_bands.sh" 7025 14025 50125
