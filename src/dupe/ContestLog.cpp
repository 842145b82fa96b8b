// SPDX-License-Identifier: MIT
// The contest log passes, their page layout and scoring, and the multiplier checklist.
#include "dupe/ContestLog.h"
#include <algorithm>
#include <array>
#include <cstdio>
#include <unordered_map>
#include <cstring>
#include "dupe/BandClass.h"
#include "dupe/Cabrillo.h"
#include "dupe/DupeScreen.h"
#include "logstore/DateTime.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Sound.h"

namespace {

// Lays out the contest log as pages of text and runs the job around it. MarkContestLog sorts out
// once which QSOs repeat an earlier callsign key or multiplier; ContestLogPass then formats rows
// and sums totals from those marks, first for the text file and again for the printer. The first
// pass's totals feed the Cabrillo copy, the second's the multiplier checklist. New multipliers
// also go to a list file on a fixed channel, which the job must open before a pass starts. Esc and
// failures travel as exceptions, so cleanup rests on destructors.
constexpr int kMultiplierChannel = 3;
constexpr int kMultiplierWidth = 15;
// A multiple of kChecklistPerLine, 50 lines of five, so a page break falls only after a finished
// line.
constexpr int kChecklistPerPage = 250;
constexpr int kChecklistPerLine = 5;
const char* const kColumnTitles =
    "TIME  FRQ/MODE    CALL       SENT          RCVD               NEW MLT.   POINTS";

// Cuts or pads a text to the width, as a text field of a row template does.
std::string Field(const std::string& text, size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

std::string Underscored(const std::string& text, size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, '_');
  return out;
}

// Sets a short value in from the left of its eight columns: "WPA" gives "__WPA___", six or seven
// characters get one leading underscore, and from eight on the value starts at the edge and is cut
// to eight.
std::string NewMultiplierText(const std::string& multiplier) {
  const std::string value = RightTrim(multiplier);
  const std::string prefix = value.size() < 6 ? "__" : value.size() < 8 ? "_" : "";
  return Underscored(prefix + value, 8);
}

// The comparison is exact apart from trailing blanks; a mode other than these three earns the
// phone points.
bool ScoresAsCw(const std::string& mode) {
  const std::string m = RightTrim(mode);
  return m == "CW" || m == "FSK" || m == "RTTY";
}

std::string DupeKey(const DupeQso& rec, bool separate) {
  std::string key = rec.callsign;
  if (separate) key += std::string(1, ClassifyBand(rec.frequency).letter) + ClassifyMode(rec.mode);
  return key.substr(0, 16);
}

std::string PageTitle(const DupeJob& job, const DupeQso& first) {
  return "CONTEST LOG FOR " + job.contest.name + " - " +
         FormatDateTime(first.startTime, "mmm-dd-yyyy");
}

void WritePageHead(const DupeJob& job, const std::string& title, int page, DupeOutput& out) {
  const std::string pageText = " " + std::to_string(page);
  // The number and its blank are taken off first, so PAGE ends in column 80: for page 1 the title
  // is padded to 74, then come 4 and 2 characters. A longer title is not cut and pushes PAGE to
  // the right.
  const int width = 76 - static_cast<int>(pageText.size());
  std::string line = title;
  if (static_cast<int>(line.size()) < width) line.resize(width, ' ');
  out.Line(line + "PAGE" + pageText);
  const int rule = std::max(0, 78 - static_cast<int>(job.callsign.size()));
  out.Line(std::string(rule, '=') + " " + job.callsign);
  const int perPage = job.contest.qsosPerPage;
  // Fewer QSOs per page leave more blank lines above the titles: 25 gives 5, 40 gives 10, and 30
  // or 50 would give 0 but get the minimum of 2.
  const int empty = std::max(2, perPage <= 30 ? 30 - perPage : 50 - perPage);
  for (int i = 0; i < empty; ++i) out.Line();
  out.Line(kColumnTitles);
  out.Line();
}

// New multipliers go to the list file in batches, one write for many records.
class MultiplierWriter {
 public:
  explicit MultiplierWriter(bool open) : open_(open) {}
  // Each multiplier must be exactly kMultiplierWidth characters, because Flush counts records by
  // dividing the byte count. Nothing is flushed on destruction, so the pass calls Flush itself
  // after the last QSO.
  void Add(const std::string& multiplier) {
    if (!open_) return;
    pending_ += multiplier;
    if (pending_.size() >= kListBatch * kMultiplierWidth) Flush();
  }
  void Flush() {
    if (pending_.empty()) return;
    try {
      platform::FilePutRecords(kMultiplierChannel, next_, pending_);
    } catch (const platform::ProgramError& error) {
      throw DupeFailure("Cannot write the file " + platform::FilePath(kMultiplierChannel) +
                        " (error " + std::to_string(error.number) + ")");
    }
    next_ += static_cast<int32_t>(pending_.size() / kMultiplierWidth);
    pending_.clear();
  }

 private:
  static constexpr size_t kListBatch = 512;
  const bool open_;
  int32_t next_ = 1;   // the record the first pending multiplier goes to
  std::string pending_;
};

// The multiplier list lives while the job runs. Its name goes as soon as it is open (the open
// file stays usable), so that however the job ends, a kill included, no list is left behind.
struct MultiplierList {
  explicit MultiplierList(const std::string& name, bool used) : name_(name), used_(used) {
    if (!used_) return;
    try {
      platform::FileOpen(kMultiplierChannel, name_, platform::FileMode::Random, kMultiplierWidth);
    } catch (const platform::ProgramError&) {
      // A throw here leaves the object unconstructed, so its destructor does not run and the
      // channel is not closed.
      throw DupeFailure("Cannot open the multiplier list " + name_);
    }
    std::remove(platform::ResolvePath(name_).c_str());
  }
  ~MultiplierList() {
    if (!used_) return;
    platform::FileClose(kMultiplierChannel);
    std::remove(platform::ResolvePath(name_).c_str());
  }
  const std::string name_;
  const bool used_;
};

// For each key, whether an earlier one is equal: the keys sorted with their places, so that
// equal keys stand together in log order.
template <size_t N>
std::vector<bool> RepeatMarks(const std::vector<std::array<char, N>>& keys) {
  // Sorts places rather than keys, so the marks can be set by log position. Keys A, B, A, A give
  // the order 0, 2, 3, 1 and mark places 2 and 3.
  std::vector<int32_t> order(keys.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
  std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    const int diff = std::memcmp(keys[a].data(), keys[b].data(), N);
    // The place breaks ties because std::sort does not keep equal elements in order; without it a
    // later QSO could stand first and the earliest be marked as the repeat.
    return diff != 0 ? diff < 0 : a < b;
  });
  std::vector<bool> repeated(keys.size(), false);
  for (size_t k = 1; k < order.size(); ++k)
    if (keys[order[k]] == keys[order[k - 1]]) repeated[order[k]] = true;
  return repeated;
}

}  // namespace

std::vector<bool> DupeMarks(const DupeJob& job, const std::vector<DupeQso>& records) {
  std::vector<std::array<char, 16>> keys(records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    // The width must match the array, since the copy below takes the whole text and does not check
    // the room.
    const std::string key = FitField(DupeKey(records[i], job.contest.separateDupeSheets), 16);
    std::copy(key.begin(), key.end(), keys[i].begin());
  }
  return RepeatMarks(keys);
}

ContestMarks MarkContestLog(const DupeJob& job, const std::vector<DupeQso>& records) {
  ContestMarks marks;
  marks.dupes = DupeMarks(job, records);
  std::vector<std::array<char, kMultiplierWidth>> values(records.size());
  for (size_t i = 0; i < records.size(); ++i)
    std::copy(records[i].city.data(), records[i].city.data() + kMultiplierWidth, values[i].begin());
  marks.repeatedMultipliers = RepeatMarks(values);
  return marks;
}

ContestLogTotals ContestLogPass(const DupeJob& job, const std::vector<DupeQso>& records,
                                DupeOutput& out) {
  // For a caller with a single pass; ContestLogJob hands in its marks so that two passes need only
  // one sorting.
  return ContestLogPass(job, records, MarkContestLog(job, records), out);
}

ContestLogTotals ContestLogPass(const DupeJob& job, const std::vector<DupeQso>& records,
                                const ContestMarks& marks, DupeOutput& out) {
  // The marks must hold one entry per record, in the same order, and qsosPerPage must not be 0
  // because the reservation below divides by it.
  const ContestSettings& c = job.contest;
  const bool scoring = c.cwPoints != 0 || c.phonePoints != 0;
  const bool multipliers = !RightTrim(c.multiplierTitle).empty();
  // Each pass has its own writer starting at record 1, so a second pass writes the same records
  // over the first's.
  MultiplierWriter list(platform::FileIsOpen(kMultiplierChannel));
  ContestLogTotals totals;
  totals.dupes = marks.dupes;
  const std::vector<bool>& dupes = marks.dupes;
  // The whole text in one piece: about a line and a line end per QSO and a head per page.
  out.Reserve(records.size() * (c.qsosPerPage < 30 ? 90 : 88) + 4096 +
              (records.size() / static_cast<size_t>(c.qsosPerPage) + 1) * 512);
  int page = 0;
  // Starts as a full page so that the first QSO opens page 1. With 25 per page the count goes to
  // 26 and is reset to 1, and QSO 26 opens page 2.
  int line = c.qsosPerPage;
  for (size_t i = 0; i < records.size(); ++i) {
    const DupeQso& rec = records[i];
    ++line;
    // The last QSO is shown whether or not progress is due, so the screen ends on the full count.
    if (DupeProgressDue() || i + 1 == records.size())
      DupeShow(20, 5, "Processed Entries" + PrintedNumber(static_cast<long long>(i + 1)) +
                          std::string(35, ' '));
    if (line > c.qsosPerPage) {
      line = 1;
      // The form feed goes before each page but the first, so the output does not begin with an
      // empty sheet.
      if (++page > 1) out.Write("\f\r\n");
      totals.lastTitle = PageTitle(job, rec);
      WritePageHead(job, totals.lastTitle, page, out);
    }
    std::string newMultiplier = "________";
    if (multipliers) {
      if (!marks.repeatedMultipliers[i]) {
        const std::string value = rec.city;
        totals.multipliers.push_back(value);
        list.Add(value);
        newMultiplier = NewMultiplierText(value);
      }
    }
    std::string pointsText = "________";
    if (scoring) {
      int points = ScoresAsCw(rec.mode) ? c.cwPoints : c.phonePoints;
      if (dupes[i]) {
        pointsText = "DUPE";
        points = 0;
      } else {
        // The row keeps four characters of this: 2 points become "__2__" and print as "__2_"
        // before the closing underscores.
        pointsText = "__" + std::to_string(points) + "__";
      }
      totals.points += points;
    }
    std::string sent = RightTrim(rec.reportSent);
    // A three-character report, the dash and ten characters of name fill the 14 columns of the
    // sent field exactly.
    if (c.serialNumber != 0) sent += "-" + FitField(rec.name, 10);
    const std::string rcvd = multipliers ? RightTrim(rec.reportRcvd) + "-" +
                                               FitField(rec.city, kMultiplierWidth)
                                         : FitField(rec.reportRcvd, 10);
    out.Line(HourMinute(rec.startTime) + "  " + Field(rec.frequency, 3) + "/" +
             Field(rec.mode, 3) + " " + Field(rec.callsign, 12) + Field(sent, 14) +
             Field(rcvd, 22) + Field(newMultiplier, 8) + " ____" + Field(pointsText, 4) + "____");
    // The blank line is why the reservation counts 90 bytes per QSO instead of 88 below 30 per
    // page: two more for its CR LF.
    if (c.qsosPerPage < 30) out.Line();
    // Checked after the row is complete, so a log ended by Esc stops at a whole line, without
    // totals.
    if (DupeEscWaiting()) throw DupeEnd{};
  }
  // Writes the last batch, which is normally smaller than the size that triggers a write in Add.
  list.Flush();
  out.Line();
  out.Line();
  // Both totals are cut to eight characters: 45 prints as "___45___" and 123 as "___123__".
  const std::string multiplierTotal =
      multipliers ? ("___" + std::to_string(totals.multipliers.size()) + "___").substr(0, 8) : "";
  const std::string pointsTotal =
      scoring ? ("___" + std::to_string(totals.points) + "___").substr(0, 8) : "________";
  out.Line(std::string(48, ' ') + "T O T A L S : " + multiplierTotal + " " + pointsTotal);
  out.Line();
  out.Line("==== " + kDupeProgramName + " ====");
  out.Write("\f\r\n");
  return totals;
}

std::string MultiplierChecklist(const ContestLogTotals& totals) {
  std::string out;
  const int count = static_cast<int>(totals.multipliers.size());
  for (int k = 0; k < count; ++k) {
    if (k % kChecklistPerPage == 0)
      out += totals.lastTitle + "\r\n\r\nMULTIPLIER CHECKLIST\r\n\r\n\r\n";
    out += totals.multipliers[k];
    // Five to a line: the line ends after each fifth, where an 80-column printer would wrap.
    if ((k + 1) % kChecklistPerLine == 0) out += "\r\n";
    if ((k + 1) % kChecklistPerPage == 0) out += "\f\r\n";
  }
  // Ends a last line left short: 7 multipliers give a line of five and one of two. With none the
  // text stays empty.
  if (count % kChecklistPerLine != 0) out += "\r\n";
  return out;
}

void ContestLogJob(const DupeJob& job, const std::vector<DupeQso>& records) {
  const bool multipliers = !RightTrim(job.contest.multiplierTitle).empty();
  const std::string cabrilloName = job.logbookName + ".CBR";
  // The Cabrillo copy of an older log must not stand beside the new text file.
  std::remove(platform::ResolvePath(cabrilloName).c_str());
  // Opened before the first pass, which looks at the channel to decide whether to write the list.
  // Being declared before the output, it is also destroyed after it.
  MultiplierList list(job.logbookName + ".MPY", multipliers);
  DupeOutput out;
  out.OpenFile(job.logbookName + ".TXT");
  const ContestMarks marks = MarkContestLog(job, records);
  ContestLogTotals totals;
  try {
    totals = ContestLogPass(job, records, marks, out);
  } catch (const DupeEnd&) {
    // Needed because the destructor of DupeOutput does not write a text file; a failure other than
    // Esc leaves without one.
    out.Close();   // Esc: the pages written so far
    throw;
  }
  out.Close();
  try {
    WriteCabrilloFile(job, records, totals);
  } catch (const DupeFailure& failure) {
    // The sponsor's copy is extra: its failure is shown and the log is printed all the same.
    DupeShow(22, 5, std::string("ERROR: ") + failure.what());
    platform::Tone(500, 2);
  }

  platform::Tone(750, 1);
  DupeShow(20, 5, "Results are stored in disk file " + job.logbookName + ".TXT..." +
                      std::string(5, ' '));
  out.OpenPrinter();
  DupeShow(21, 5, "Put Printer ON LINE, Position Paper AT TOP OF FORM and HIT ANY KEY... ");
  DupeWaitKey();
  DupeShow(21, 5, "Printing..." + std::string(62, ' '));
  // The same records and marks give the same totals again, so the printed log agrees with the text
  // file.
  totals = ContestLogPass(job, records, marks, out);
  out.Close();

  if (multipliers) {
    out.OpenPrinter();
    out.Write(MultiplierChecklist(totals));
    out.Close();
  }
}
