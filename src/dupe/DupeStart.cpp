// SPDX-License-Identifier: MIT
// The start of dupe-wbl: hand-off, contest values and logbook are read before anything is
// printed, so a missing or damaged input ends it with a message and no output.
#include "dupe/DupeStart.h"
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include "dupe/ContestLog.h"
#include "dupe/DupeScreen.h"
#include "dupe/DupeOptions.h"
#include "dupe/DupeSheet.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Lifecycle.h"
#include "setup/ContestFile.h"

namespace {

constexpr int kMaxCount = 32767;
constexpr int kLogChannel = 1;
// A log of 2500 QSOs is read in pieces of 1024, 1024 and 452 records.
constexpr int32_t kRecordsPerRead = 1024;
const char* const kDupeCommandName = "dupe-wbl";

// Reads values of a line as INPUT does: a quoted text, or a bare value up to the comma.
class HandOffReader {
 public:
  // Keeps a reference, so the text must outlive the reader.
  explicit HandOffReader(const std::string& text) : text_(text) {}
  // Commas and line ends between the quotes belong to the value; a missing closing quote fails.
  // The value may already be set when the separator after it turns out wrong.
  bool Quoted(std::string& value) {
    SkipBlanks();
    if (at_ >= text_.size() || text_[at_] != '"') return false;
    const size_t close = text_.find('"', at_ + 1);
    if (close == std::string::npos) return false;
    value = text_.substr(at_ + 1, close - at_ - 1);
    at_ = close + 1;
    return Separator();
  }
  bool Integer(long& value) {
    SkipBlanks();
    const size_t start = at_;
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
    const std::string digits = text_.substr(start, at_ - start);
    // At most 6 characters, the minus included, so the value lies between -99999 and 999999 and
    // strtol cannot overflow a long. A leading plus is refused, as no digit is found.
    if (digits.empty() || digits == "-" || digits.size() > 6) return false;
    value = std::strtol(digits.c_str(), nullptr, 10);
    return Separator();
  }

 private:
  void SkipBlanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  // Takes one separator after a value; the end of the text also counts as one, any other character
  // as damage. Of "\r\n" only the "\r" is taken, and no value can start at the "\n" left behind.
  bool Separator() {
    SkipBlanks();
    if (at_ >= text_.size()) return true;
    const char c = text_[at_];
    if (c == ',' || c == '\r' || c == '\n') {
      ++at_;
      return true;
    }
    return false;
  }
  const std::string& text_;
  size_t at_ = 0;
};

}  // namespace

bool ParseHandOff(const std::string& text, DupeJob& job) {
  HandOffReader reader(text);
  long count = 0;
  long flag = 0;
  // The order of the calls is the order on the line, as in "FIELD",120,"N0CALL",1. Text after the
  // fourth value is not looked at. On failure the job may already hold a new logbook name or
  // callsign.
  if (!reader.Quoted(job.logbookName) || !reader.Integer(count) || !reader.Quoted(job.callsign) ||
      !reader.Integer(flag))
    return false;
  // A count of 0 is accepted here; RunDupeWbl then reports the empty log unless merged logs bring
  // QSOs.
  if (job.logbookName.empty() || count < 0 || count > kMaxCount) return false;
  job.count = static_cast<int>(count);
  job.dupeSheet = flag != 0;
  return true;
}

DupeJob ReadDupeJob() {
  DupeJob job;
  std::string bytes;
  if (!platform::ReadWholeFile(kHandOffFile, bytes))
    throw DupeFailure("The hand-off file " + kHandOffFile + " is missing");
  if (!ParseHandOff(bytes, job))
    throw DupeFailure("The hand-off file " + kHandOffFile + " is damaged");
  if (!platform::ReadWholeFile(kContestFileName, bytes))
    throw DupeFailure("The contest file " + kContestFileName + " is missing");
  if (ParseContestText(bytes, job.contest) < 10)
    throw DupeFailure("The contest file " + kContestFileName + " is damaged");
  return job;
}

namespace {

// QSOs 1 to the job's count of the loaded logbook.
std::vector<DupeQso> ReadOwnLog(const DupeJob& job) {
  const std::string name = job.logbookName + ".LOG";
  if (platform::PathKindOf(name) != platform::PathKind::File)
    throw DupeFailure("The logbook file " + name + " cannot be read");
  std::vector<DupeQso> records;
  records.reserve(job.count);
  // Read in pieces: only the fields the jobs use are kept, never the whole file.
  try {
    platform::FileOpen(kLogChannel, name, platform::FileMode::Input, kRecordLength);
    std::string bytes;
    while (static_cast<int>(records.size()) < job.count) {
      // The loop condition keeps the remainder above 0, so the unsigned subtraction cannot wrap.
      const int32_t wanted = std::min<int32_t>(kRecordsPerRead, job.count - records.size());
      const int32_t got = platform::FileGetRecords(
          kLogChannel, static_cast<int32_t>(records.size()) + 1, wanted, bytes);
      for (int32_t i = 0; i < got; ++i)
        records.emplace_back(DecodeRecord(bytes.substr(static_cast<size_t>(i) * kRecordLength,
                                                    kRecordLength)));
      // A short piece means the file has ended; without this a log with too few records would be
      // asked for the same piece forever. The count is checked after the loop.
      if (got < wanted) break;
    }
    platform::FileClose(kLogChannel);
  } catch (const platform::ProgramError&) {
    // The channel is released before the platform's error becomes a DupeFailure, the kind
    // RunDupeWbl turns into a message.
    platform::FileClose(kLogChannel);
    throw DupeFailure("The logbook file " + name + " cannot be read");
  }
  if (static_cast<int>(records.size()) < job.count)
    throw DupeFailure("The logbook file " + name + " holds" + PrintedNumber(records.size()) +
                      "QSO's, not" + PrintedNumber(job.count));
  return records;
}

// Every QSO of another position's logbook (its free slots at the end left out).
void AppendPositionLog(const std::string& name, std::vector<DupeQso>& records) {
  std::string bytes;
  // The name is used as given, without adding ".LOG". A size that is no whole number of records is
  // refused, which also keeps the reads below inside the file; an empty file adds nothing.
  if (!platform::ReadWholeFile(name, bytes) || bytes.size() % kRecordLength != 0)
    throw DupeFailure("The logbook file " + name + " cannot be read");
  const std::string blank(kCallsign.width, ' ');
  for (size_t at = 0; at < bytes.size(); at += kRecordLength)
    if (bytes.compare(at + kCallsign.offset, kCallsign.width, blank) != 0)
      records.emplace_back(DecodeRecord(bytes.substr(at, kRecordLength)));
}

}  // namespace

std::vector<DupeQso> ReadDupeLog(const DupeJob& job, const std::vector<std::string>& mergeLogs) {
  std::vector<DupeQso> records = ReadOwnLog(job);
  // Without merged logs the QSOs stay in file order, unsorted.
  if (mergeLogs.empty()) return records;
  for (const std::string& name : mergeLogs) AppendPositionLog(name, records);
  // Stable, so QSOs with the same start time keep the own log first, then the merged logs in the
  // order named.
  std::stable_sort(records.begin(), records.end(),
                   [](const DupeQso& a, const DupeQso& b) { return a.startTime < b.startTime; });
  return records;
}

int RunDupeWbl(std::string* message, const std::vector<std::string>& mergeLogs) {
  try {
    // Both reads come before the title, so a failure in them is reported without any job having
    // begun.
    const DupeJob job = ReadDupeJob();
    const std::vector<DupeQso> records = ReadDupeLog(job, mergeLogs);
    DupeTitle();
    if (records.empty()) {
      const std::string empty = "The logbook " + job.logbookName + " holds no QSO's";
      DupeShow(22, 5, empty);
      // An empty log leaves a message but still returns 0, so the code alone does not tell it from
      // a finished job.
      if (message) *message = empty;
    } else if (job.dupeSheet) {
      DupeSheetJob(job, records);
    } else {
      ContestLogJob(job, records);
    }
  } catch (const DupeEnd&) {
  } catch (const DupeFailure& failure) {
    // An exception can leave a channel or output open, so everything is closed here too, as on the
    // normal way out.
    platform::FileCloseAll();
    DupeShow(22, 5, std::string("ERROR: ") + failure.what());
    if (message) *message = RightTrim(failure.what());
    return 1;
  }
  platform::FileCloseAll();
  return 0;
}

int DupeMain(const std::vector<std::string>& args) {
  std::vector<std::string> mergeLogs;
  const int answered = RunDupeOptions(args, std::cout, std::cerr, mergeLogs);
  // 0 or more is a finished answer from the command line and becomes the exit status before the
  // platform is started; a negative value lets the job run.
  if (answered >= 0) return answered;
  platform::PlatformSetName(kDupeCommandName);
  platform::PlatformStart();
  platform::PlatformEndWithParent();
  std::string message;
  const int code = RunDupeWbl(&message, mergeLogs);
  platform::PlatformStop();
  // Written on the terminal after the screen is given back, so that the message stays in
  // sight until log-wbl's own "HIT ANY KEY".
  if (!message.empty()) std::cerr << kDupeCommandName << ": " << message << "\n";
  return code;
}
