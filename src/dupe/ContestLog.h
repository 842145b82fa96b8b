// SPDX-License-Identifier: MIT
// The scored contest log: every QSO in log order with its exchange, new multipliers and
// points, dupes scored zero, totals; written to NAME.TXT, then printed, then the multiplier
// checklist; a Cabrillo copy NAME.CBR beside the text file.
#pragma once
#include <string>
#include <vector>
#include "dupe/DupeJob.h"
#include "dupe/DupeOutput.h"
#include "dupe/DupeQso.h"

struct ContestLogTotals {
  long points = 0;
  std::vector<std::string> multipliers;   // 15 characters each, in order of first appearance
  std::string lastTitle;                  // the page title of the last page
  std::vector<bool> dupes;                // per QSO: a dupe (see DupeMarks)
};

// For each QSO, whether an earlier QSO has its duplicate key (the callsign, and with separate
// dupe sheets its band letter and class).
std::vector<bool> DupeMarks(const DupeJob& job, const std::vector<DupeQso>& records);

// What both passes over the log know in advance, per QSO: a dupe; a multiplier an earlier QSO
// brought already.
struct ContestMarks {
  std::vector<bool> dupes;
  std::vector<bool> repeatedMultipliers;
};
ContestMarks MarkContestLog(const DupeJob& job, const std::vector<DupeQso>& records);

// One pass over the log to the output. With multipliers the new ones are also written to the
// multiplier list file on channel 3 when it is open.
ContestLogTotals ContestLogPass(const DupeJob& job, const std::vector<DupeQso>& records,
                                const ContestMarks& marks, DupeOutput& out);
ContestLogTotals ContestLogPass(const DupeJob& job, const std::vector<DupeQso>& records,
                                DupeOutput& out);

// The multiplier checklist as printed.
std::string MultiplierChecklist(const ContestLogTotals& totals);

// The whole job: text file, Cabrillo file, printer, checklist; the list file deleted however
// the job ends. A Cabrillo file that cannot be written is reported and the job goes on.
void ContestLogJob(const DupeJob& job, const std::vector<DupeQso>& records);
