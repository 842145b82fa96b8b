// SPDX-License-Identifier: MIT
// The contest log as a Cabrillo 3.0 file for a contest sponsor's robot: NAME.CBR.
#pragma once
#include <string>
#include <vector>
#include "dupe/ContestLog.h"

// The claimed score: the points total, times the multipliers when multipliers are in use.
// Only multipliers that a QSO other than a dupe brought count, and a blank one never does.
long ClaimedScore(const DupeJob& job, const std::vector<DupeQso>& records,
                  const ContestLogTotals& totals);

// The frequency column: kHz below 50 MHz, the band designator from 50 MHz up, "-" when the
// log holds no frequency.
std::string CabrilloFrequency(const std::string& frequency);

// The mode column: CW, PH, FM, RY or DG.
std::string CabrilloMode(const std::string& mode);

// One QSO line in the columns of the Cabrillo template.
std::string CabrilloQsoLine(const DupeJob& job, const DupeQso& rec);

// The whole file: header tags, one QSO line per QSO in log order (dupes included), the end tag.
std::string CabrilloText(const DupeJob& job, const std::vector<DupeQso>& records,
                         const ContestLogTotals& totals);

// Replaces NAME.CBR; throws DupeFailure when it cannot be written.
void WriteCabrilloFile(const DupeJob& job, const std::vector<DupeQso>& records,
                       const ContestLogTotals& totals);
