// SPDX-License-Identifier: MIT
// The printer-on logging line of contest mode: one 62-character line per saved QSO.
#pragma once
#include <string>
#include "logstore/LogRecord.h"

// The line for a QSO; serial is the serial number sent with it, 0 when none are in use.
std::string ContestLine(const LogRecord& rec, int serial);

// Prints the line; on a printer fault asks " Printer OK" and prints again on yes, or turns
// printer-on logging off on no.
void PrintContestLine(const LogRecord& rec, int serial);
