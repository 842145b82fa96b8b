// SPDX-License-Identifier: MIT
// The radio control panel of the logging screen and the operations behind its keys.
#pragma once

void DrawRadioPanel();
void SetVfoFrequency(char letter);
void SwapVfo();
void SelectMode();
// Direction 1 tunes up, 0 down.
void TuneStep(int direction);
// F6 after the link was lost: enables the radio again and identifies it afresh.
void ReenableRadio();
