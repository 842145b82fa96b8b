// SPDX-License-Identifier: MIT
// Loading the configuration (with or without the setup screen) and the values derived from it.
#pragma once
#include "setup/DerivedValues.h"

// Reads LOG-WBL.CFG. Load-only: set the derived values and attributes and return. Otherwise
// (or when the file could not be read in full) run the setup screen until Esc and save.
void LoadConfig(bool loadOnly);
