// SPDX-License-Identifier: MIT
// dupe-wbl's start: TEMP-WBL, CONTEST.ID and the logbook read, the title shown, the job run.
#pragma once
#include <string>
#include <vector>
#include "dupe/DupeJob.h"
#include "dupe/DupeQso.h"

inline const std::string kHandOffFile = "TEMP-WBL";

// The four values of a hand-off line into the job; false when the line is damaged.
bool ParseHandOff(const std::string& text, DupeJob& job);

// The job from TEMP-WBL and CONTEST.ID in the current directory; throws DupeFailure.
DupeJob ReadDupeJob();

// The job's QSOs 1 to its count from the logbook file, then every QSO of the other
// positions' logbooks named, all in the order of their start times; throws DupeFailure.
std::vector<DupeQso> ReadDupeLog(const DupeJob& job, const std::vector<std::string>& mergeLogs = {});

// Runs dupe-wbl's job on the started platform and returns the exit code: 0, or 1 after a
// failure. A failure, or a log without QSOs, is shown on row 22 and its text left in message.
int RunDupeWbl(std::string* message = nullptr, const std::vector<std::string>& mergeLogs = {});

// The whole program: the command line, the terminal, the job, and its message left on the
// terminal. Returns the exit status.
int DupeMain(const std::vector<std::string>& args);
