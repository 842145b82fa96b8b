// SPDX-License-Identifier: MIT
// The detail and quick views of the log, the worked-before history, and the shared
// "output entry" routine that writes entries to the output channel and pages.
#pragma once
#include <string>
#include "print/Paging.h"


// Main-menu views; both return at once when the log is empty.
void DetailView();
void QuickView();
void View(bool detailed);

// The logging screen's ^V: earlier QSOs with the entry record's callsign, newest first.
void WorkedBeforeView();

// Writes the working record in the detailed or single-line layout to the output channel.
// On the screen it pages and may move `position`; the caller goes on with position + 1.
// `first` must be true on the first call of a run; it is cleared here.
void OutputEntry(OutputKind kind, int& position, bool detailed, bool& first);
