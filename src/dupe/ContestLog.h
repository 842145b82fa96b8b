// SPDX-License-Identifier: MIT
// The scored contest log: every QSO in log order with its exchange, new multipliers and
// points, dupes scored zero, totals; written to NAME.TXT, then printed, then the multiplier
// checklist; a Cabrillo copy NAME.CBR beside the text file.
#pragma once
#include <string>
#include <vector>
#include "dupe/DupeJob.h"
#include "dupe/DupeOutput.h"
#include "logstore/LogRecord.h"

struct ContestLogTotals {
  long points = 0;
  std::vector<std::string> multipliers;   // 15 characters each, in order of first appearance
  std::string lastTitle;                  // the page title of the last page
};

// One pass over the log to the output. With multipliers the new ones are also written to the
// multiplier list file on channel 3 when it is open.
ContestLogTotals ContestLogPass(const DupeJob& job, const std::vector<LogRecord>& records,
                                DupeOutput& out);

// The multiplier checklist as printed.
std::string MultiplierChecklist(const ContestLogTotals& totals);

// The whole job: text file, printer, checklist, Cabrillo file, the list file deleted.
void ContestLogJob(const DupeJob& job, const std::vector<LogRecord>& records);
