// SPDX-License-Identifier: MIT
// The contest log passes, their page layout and scoring, and the multiplier checklist.
#include "dupe/ContestLog.h"
#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>
#include "dupe/BandClass.h"
#include "dupe/Cabrillo.h"
#include "dupe/DupeScreen.h"
#include "logstore/DateTime.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Sound.h"

namespace {

constexpr int kMultiplierChannel = 3;
constexpr int kMultiplierWidth = 15;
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

std::string NewMultiplierText(const std::string& multiplier) {
  const std::string value = RightTrim(multiplier);
  const std::string prefix = value.size() < 6 ? "__" : value.size() < 8 ? "_" : "";
  return Underscored(prefix + value, 8);
}

bool ScoresAsCw(const std::string& mode) {
  const std::string m = RightTrim(mode);
  return m == "CW" || m == "FSK" || m == "RTTY";
}

std::string DupeKey(const LogRecord& rec, bool separate) {
  std::string key = FitField(rec.callsign, 12);
  if (separate) key += std::string(1, ClassifyBand(rec.frequency).letter) + ClassifyMode(rec.mode);
  return key.substr(0, 16);
}

std::string PageTitle(const DupeJob& job, const LogRecord& first) {
  return "CONTEST LOG FOR " + job.contest.name + " - " +
         FormatDateTime(first.startTime, "mmm-dd-yyyy");
}

void WritePageHead(const DupeJob& job, const std::string& title, int page, DupeOutput& out) {
  const std::string pageText = " " + std::to_string(page);
  const int width = 76 - static_cast<int>(pageText.size());
  std::string line = title;
  if (static_cast<int>(line.size()) < width) line.resize(width, ' ');
  out.Line(line + "PAGE" + pageText);
  const int rule = std::max(0, 78 - static_cast<int>(job.callsign.size()));
  out.Line(std::string(rule, '=') + " " + job.callsign);
  const int perPage = job.contest.qsosPerPage;
  const int empty = std::max(2, perPage <= 30 ? 30 - perPage : 50 - perPage);
  for (int i = 0; i < empty; ++i) out.Line();
  out.Line(kColumnTitles);
  out.Line();
}

}  // namespace

ContestLogTotals ContestLogPass(const DupeJob& job, const std::vector<LogRecord>& records,
                                DupeOutput& out) {
  const ContestSettings& c = job.contest;
  const bool scoring = c.cwPoints != 0 || c.phonePoints != 0;
  const bool multipliers = !RightTrim(c.multiplierTitle).empty();
  const bool listOpen = platform::FileIsOpen(kMultiplierChannel);
  ContestLogTotals totals;
  std::unordered_set<std::string> known;
  std::unordered_set<std::string> keys;
  int page = 0;
  int line = c.qsosPerPage;
  for (size_t i = 0; i < records.size(); ++i) {
    const LogRecord& rec = records[i];
    ++line;
    DupeShow(20, 5, "Processed Entries" + PrintedNumber(static_cast<long long>(i + 1)) +
                        std::string(35, ' '));
    if (line > c.qsosPerPage) {
      line = 1;
      if (++page > 1) out.Write("\f\r\n");
      totals.lastTitle = PageTitle(job, rec);
      WritePageHead(job, totals.lastTitle, page, out);
    }
    std::string newMultiplier = "________";
    if (multipliers) {
      const std::string value = FitField(rec.city, kMultiplierWidth);
      if (known.insert(value).second) {
        totals.multipliers.push_back(value);
        if (listOpen)
          platform::FilePutRecord(kMultiplierChannel,
                                  static_cast<int32_t>(totals.multipliers.size()), value);
        newMultiplier = NewMultiplierText(value);
      }
    }
    std::string pointsText = "________";
    if (scoring) {
      int points = ScoresAsCw(rec.mode) ? c.cwPoints : c.phonePoints;
      if (!keys.insert(DupeKey(rec, c.separateDupeSheets)).second) {
        pointsText = "DUPE";
        points = 0;
      } else {
        pointsText = "__" + std::to_string(points) + "__";
      }
      totals.points += points;
    }
    std::string sent = RightTrim(rec.reportSent);
    if (c.serialNumber != 0) sent += "-" + FitField(rec.name, 10);
    const std::string rcvd = multipliers ? RightTrim(rec.reportRcvd) + "-" +
                                               FitField(rec.city, kMultiplierWidth)
                                         : FitField(rec.reportRcvd, 10);
    out.Line(FormatDateTime(rec.startTime, "hhmm") + "  " + Field(rec.frequency, 3) + "/" +
             Field(rec.mode, 3) + " " + Field(rec.callsign, 12) + Field(sent, 14) +
             Field(rcvd, 22) + Field(newMultiplier, 8) + " ____" + Field(pointsText, 4) + "____");
    if (c.qsosPerPage < 30) out.Line();
    if (DupeEscWaiting()) throw DupeEnd{};
  }
  out.Line();
  out.Line();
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
  if (count % kChecklistPerLine != 0) out += "\r\n";
  return out;
}

void ContestLogJob(const DupeJob& job, const std::vector<LogRecord>& records) {
  const bool multipliers = !RightTrim(job.contest.multiplierTitle).empty();
  const std::string mpyName = job.logbookName + ".MPY";
  auto openList = [&] {
    if (!multipliers) return;
    try {
      platform::FileOpen(kMultiplierChannel, mpyName, platform::FileMode::Random,
                         kMultiplierWidth);
    } catch (const platform::ProgramError&) {
      throw DupeFailure("Cannot open the multiplier list " + mpyName);
    }
  };
  openList();
  DupeOutput out;
  out.OpenFile(job.logbookName + ".TXT");
  ContestLogTotals totals = ContestLogPass(job, records, out);
  out.Close();
  WriteCabrilloFile(job, records, totals);

  platform::Tone(750, 1);
  DupeShow(20, 5, "Results are stored in disk file " + job.logbookName + ".TXT..." +
                      std::string(5, ' '));
  out.OpenPrinter();
  DupeShow(21, 5, "Put Printer ON LINE, Position Paper AT TOP OF FORM and HIT ANY KEY... ");
  DupeWaitKey();
  DupeShow(21, 5, "Printing..." + std::string(62, ' '));
  totals = ContestLogPass(job, records, out);
  out.Close();
  platform::FileClose(kMultiplierChannel);

  if (multipliers) {
    out.OpenPrinter();
    out.Write(MultiplierChecklist(totals));
    out.Close();
    std::remove(platform::ResolvePath(mpyName).c_str());
  }
}
