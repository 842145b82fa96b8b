// SPDX-License-Identifier: MIT
// The logging screen's message area (rows 20 to 25): the one area saved before a pop-up and
// restored when the screen is redrawn.
#pragma once

void SaveMessageArea();
// Puts the saved rows back; nothing when none were saved yet.
void RestoreMessageArea();
