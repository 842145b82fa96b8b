// SPDX-License-Identifier: MIT
// dupe-wbl's screen and keyboard: texts written into the cells, Esc looked for between QSOs,
// one key waited for.
#pragma once
#include <string>

void DupeShow(int row, int col, const std::string& text);
void DupeTitle();
// True when a progress line is to be drawn now: a few times a second, so that looking for
// Esc between QSOs finds nothing new to draw.
bool DupeProgressDue();
// True when Esc is the next key waiting (it is taken); other keys stay.
bool DupeEscWaiting();
// Waits for one key and returns its character (0 for a key without one). While the terminal
// is too small to show the screen, keys are dropped: they would answer a hidden question.
char DupeWaitKey();
