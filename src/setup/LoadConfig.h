// SPDX-License-Identifier: MIT
// Loading the configuration (with or without the setup screen) and the values derived from it.
#pragma once

// Reads LOG-WBL.CFG. Load-only: set the derived values and attributes and return. Otherwise
// (or when the file could not be read in full) run the setup screen until Esc and save.
void LoadConfig(bool loadOnly);
// Ports, line settings, presence flags and the UTC offset from the stored texts.
void ComputeDerivedValues();
// The five screen attributes, the fill attribute, the border colour and the normal cursor.
void ComputeScreenAttributes();
// The border colour shown for a screen colour: its dark form, brown shown as red.
int BorderColourFor(int screenColour);
