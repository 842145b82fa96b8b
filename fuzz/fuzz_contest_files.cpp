// SPDX-License-Identifier: MIT
// Fuzz target: arbitrary bytes as the files dupe-wbl reads, split at the first two NULs:
// CONTEST.ID, TEMP-WBL and the logbook. What reads is written back and must read the same;
// the logbook's QSOs named by the hand-off go through the dupe sheets.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/ContestHandOff.h"
#include "dupe/DupeSheet.h"
#include "dupe/DupeStart.h"
#include "setup/ContestFile.h"
#include "support/FuzzRequire.h"
#include "support/FuzzTempDir.h"

namespace {

std::string Part(const std::string& bytes, size_t& at) {
  const size_t end = std::min(bytes.find('\0', at), bytes.size());
  std::string part = bytes.substr(at, end - at);
  at = end < bytes.size() ? end + 1 : end;
  return part;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterFuzzTempDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  size_t at = 0;
  const std::string contestText = Part(bytes, at);
  const std::string handOffText = Part(bytes, at);
  const std::string logBytes = bytes.substr(at);

  // CONTEST.ID: once written, the line reads back to itself.
  ContestSettings contest;
  const int values = ParseContestText(contestText, contest);
  Require(values >= 0 && values <= 10, "value count");
  const std::string line = FormatContestLine(contest);
  ContestSettings again;
  Require(ParseContestText(line, again) == 10, "a written line reads in full");
  Require(FormatContestLine(again) == line, "write and read are stable");

  // TEMP-WBL: a line that reads gives a job whose own line reads the same.
  DupeJob job;
  if (!ParseHandOff(handOffText, job)) return 0;
  Require(job.count >= 0 && job.count <= 32767 && !job.logbookName.empty(), "job values");
  DupeJob back;
  Require(ParseHandOff(HandOffLine(job.logbookName, job.count, job.callsign, job.dupeSheet), back),
          "a written hand-off reads");
  Require(back.logbookName == job.logbookName && back.count == job.count &&
              back.callsign == job.callsign && back.dupeSheet == job.dupeSheet,
          "hand-off round trip");

  // The logbook, under a name of this directory whatever the hand-off said.
  job.logbookName = "FUZZ";
  std::ofstream("FUZZ.LOG", std::ios::binary | std::ios::trunc) << logBytes;
  try {
    const std::vector<DupeQso> records = ReadDupeLog(job);
    Require(static_cast<int>(records.size()) == job.count, "the QSOs named");
    for (const DupeSheet& sheet : BuildDupeSheets(records, job.dupeSheet))
      (void)FormatDupeSheet(sheet, job.callsign, contest.name);
  } catch (const DupeFailure&) {
    Require(logBytes.size() / kRecordLength < static_cast<size_t>(job.count), "refused only when short");
  }
  return 0;
}
