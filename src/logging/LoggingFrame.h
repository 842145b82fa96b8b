// SPDX-License-Identifier: MIT
// The fixed parts of the logging screen: boxes, shading, key list, operation, the <Ctrl>
// Commands box and the blank message area.
#pragma once

void LoggingFrame(bool editMode, bool autoEntry);

// The "<F1>  = Save QSO" line with the number the QSO will get.
void ShowSaveKeyLine(int qsoNumber);
