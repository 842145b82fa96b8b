// SPDX-License-Identifier: MIT
// The contest log as a Cabrillo 3.0 file for a contest sponsor's robot: NAME.CBR.
#pragma once
#include <string>
#include <vector>
#include "dupe/ContestLog.h"

// The claimed score: the points total, times the multipliers when multipliers are in use.
long ClaimedScore(const DupeJob& job, const ContestLogTotals& totals);

// One QSO line in the columns of the Cabrillo template.
std::string CabrilloQsoLine(const DupeJob& job, const LogRecord& rec);

// The whole file: header tags, one QSO line per QSO in log order (dupes included), the end tag.
std::string CabrilloText(const DupeJob& job, const std::vector<LogRecord>& records,
                         const ContestLogTotals& totals);

// Replaces NAME.CBR; throws DupeFailure when it cannot be written.
void WriteCabrilloFile(const DupeJob& job, const std::vector<LogRecord>& records,
                       const ContestLogTotals& totals);
