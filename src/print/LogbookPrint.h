// SPDX-License-Identifier: MIT
// The range screen of the logbook print and the QSL label print, and the print run over it.
#pragma once
#include "print/Paging.h"

// The main-menu entry: kind Printer prints logbook pages, kind QslLabel prints labels. Returns
// at once when the log is empty.
void PrintOrLabels(OutputKind kind);
