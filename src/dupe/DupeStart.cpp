// SPDX-License-Identifier: MIT
// The start of dupe-wbl: hand-off, contest values and logbook are read before anything is
// printed, so a missing or damaged input ends it with a message and no output.
#include "dupe/DupeStart.h"
#include <cctype>
#include <cstdlib>
#include "dupe/ContestLog.h"
#include "dupe/DupeScreen.h"
#include "dupe/DupeSheet.h"
#include "platform/Files.h"
#include "setup/ContestFile.h"

namespace {

constexpr int kMaxCount = 32767;

// Reads values of a line as INPUT does: a quoted text, or a bare value up to the comma.
class HandOffReader {
 public:
  explicit HandOffReader(const std::string& text) : text_(text) {}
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
    if (digits.empty() || digits == "-" || digits.size() > 6) return false;
    value = std::strtol(digits.c_str(), nullptr, 10);
    return Separator();
  }

 private:
  void SkipBlanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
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

void ShowFailure(const std::string& message) {
  DupeShow(22, 5, "ERROR: " + message);
  DupeShow(25, 68, " HIT ANY KEY ");
  DupeWaitKey();
}

}  // namespace

bool ParseHandOff(const std::string& text, DupeJob& job) {
  HandOffReader reader(text);
  long count = 0;
  long flag = 0;
  if (!reader.Quoted(job.logbookName) || !reader.Integer(count) || !reader.Quoted(job.callsign) ||
      !reader.Integer(flag))
    return false;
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

std::vector<LogRecord> ReadDupeLog(const DupeJob& job) {
  const std::string name = job.logbookName + ".LOG";
  std::string bytes;
  if (!platform::ReadWholeFile(name, bytes))
    throw DupeFailure("The logbook file " + name + " cannot be read");
  const size_t held = bytes.size() / kRecordLength;
  if (held < static_cast<size_t>(job.count))
    throw DupeFailure("The logbook file " + name + " holds" + PrintedNumber(held) + "QSO's, not" +
                      PrintedNumber(job.count));
  std::vector<LogRecord> records;
  records.reserve(job.count);
  for (int i = 0; i < job.count; ++i)
    records.push_back(DecodeRecord(bytes.substr(static_cast<size_t>(i) * kRecordLength,
                                                kRecordLength)));
  return records;
}

int RunDupeWbl() {
  try {
    const DupeJob job = ReadDupeJob();
    const std::vector<LogRecord> records = ReadDupeLog(job);
    DupeTitle();
    if (job.dupeSheet) {
      DupeSheetJob(job, records);
    } else {
      ContestLogJob(job, records);
    }
  } catch (const DupeEnd&) {
  } catch (const DupeFailure& failure) {
    platform::FileCloseAll();
    ShowFailure(failure.what());
    return 1;
  }
  platform::FileCloseAll();
  return 0;
}
