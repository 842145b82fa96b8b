// SPDX-License-Identifier: MIT
// QSL labels: the five label types, the label options screen, and one label printed per QSO
// with the optional QSL STATUS update.
#pragma once
#include <string>
#include "logstore/LogRecord.h"

// The printed bytes of one label of type 1-5 for the record, with the bottom line and the
// printer type (graphics: the rule of the graphic types is CP437 0xC4).
std::string LabelText(const LogRecord& rec, int type, const std::string& labelLine,
                      bool graphicsPrinter);

// The status after a label was sent: "R" becomes "X", "X" stays, anything else becomes "S".
std::string QslStatusAfterLabel(const std::string& status);

// The label options screen: type, status update, bottom line. Esc sets the abort flag.
void LabelOptions();

// Prints the label of the working record (entry `position`) and, when asked, updates its QSL
// STATUS in the logbook file under the record number the entry was read from.
void OutputLabel(int position);
