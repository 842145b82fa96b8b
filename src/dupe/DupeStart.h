// SPDX-License-Identifier: MIT
// dupe-wbl's start: TEMP-WBL, CONTEST.ID and the logbook read, the title shown, the job run.
#pragma once
#include <string>
#include <vector>
#include "dupe/DupeJob.h"
#include "logstore/LogRecord.h"

inline const std::string kHandOffFile = "TEMP-WBL";

// The four values of a hand-off line into the job; false when the line is damaged.
bool ParseHandOff(const std::string& text, DupeJob& job);

// The job from TEMP-WBL and CONTEST.ID in the current directory; throws DupeFailure.
DupeJob ReadDupeJob();

// The job's QSOs 1 to its count from the logbook file; throws DupeFailure.
std::vector<LogRecord> ReadDupeLog(const DupeJob& job);

// Runs dupe-wbl on the current platform and returns the exit code (0, or 1 after a failure,
// whose message is shown and waits for a key).
int RunDupeWbl();
