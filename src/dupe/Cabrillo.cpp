// SPDX-License-Identifier: MIT
// Cabrillo 3.0 output: the header tags a sponsor needs (those the log cannot know are left
// empty for the operator) and QSO lines in the template's columns.
#include "dupe/Cabrillo.h"
#include <cmath>
#include "dupe/BandClass.h"
#include "logstore/DateTime.h"
#include "platform/Errors.h"
#include "platform/Files.h"

namespace {

const std::string kVersion = LOGWBL_VERSION;   // the project version, given by the build

const char* const kEmptyTags[] = {
    "CATEGORY-OPERATOR", "CATEGORY-BAND",        "CATEGORY-MODE",     "CATEGORY-POWER",
    "CATEGORY-STATION",  "CATEGORY-TRANSMITTER", "CATEGORY-ASSISTED",
};
const char* const kOperatorTags[] = {"NAME", "ADDRESS", "OPERATORS"};

// Left-aligned in the column; a longer value widens it rather than losing characters.
std::string Column(const std::string& text, size_t width) {
  return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

std::string RightColumn(const std::string& text, size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// The words of an exchange: blanks and "-" separate them ("599-WPA" is 599 and WPA).
void AddWords(const std::string& text, std::vector<std::string>& words) {
  std::string word;
  for (char c : text + " ") {
    if (c == ' ' || c == '-') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
}

// The report in the rst column, the rest of the exchange in the exch column.
std::string Exchange(const std::vector<std::string>& words) {
  const std::string rst = words.empty() ? "" : words[0];
  std::string exch;
  for (size_t i = 1; i < words.size(); ++i) exch += (i > 1 ? " " : "") + words[i];
  return Column(rst, 3) + " " + Column(exch, 6);
}

std::string FrequencyKHz(const std::string& frequency) {
  const float value = FrequencyValue(frequency);
  const DupeBand band = ClassifyBand(frequency);
  const long khz = std::lround(static_cast<double>(value) * 1000.0);
  // A frequency typed as the band (20) stands for the band's lower edge.
  if (band.letter != 'L' && (khz < band.lowKHz || khz > band.highKHz)) return std::to_string(std::lround(band.lowKHz));
  return std::to_string(khz);
}

std::string CabrilloMode(const std::string& mode) {
  if (mode.find("CW") != std::string::npos) return "CW";
  if (mode.find("FSK") != std::string::npos || mode.find("RTTY") != std::string::npos) return "RY";
  return "PH";
}

}  // namespace

long ClaimedScore(const DupeJob& job, const ContestLogTotals& totals) {
  if (RightTrim(job.contest.multiplierTitle).empty()) return totals.points;
  return totals.points * static_cast<long>(totals.multipliers.size());
}

std::string CabrilloQsoLine(const DupeJob& job, const LogRecord& rec) {
  std::vector<std::string> sent;
  AddWords(rec.reportSent, sent);
  if (job.contest.serialNumber != 0) AddWords(rec.name, sent);
  std::vector<std::string> rcvd;
  AddWords(rec.reportRcvd, rcvd);
  if (!RightTrim(job.contest.multiplierTitle).empty()) AddWords(rec.city, rcvd);
  std::string line = "QSO: " + RightColumn(FrequencyKHz(rec.frequency), 5) + " " +
                     CabrilloMode(rec.mode) + " " + FormatDateTime(rec.startTime, "yyyy-mm-dd") +
                     " " + FormatDateTime(rec.startTime, "hhmm") + " " +
                     Column(job.callsign, 13) + " " + Exchange(sent) + " " +
                     Column(RightTrim(rec.callsign), 13) + " " + Exchange(rcvd);
  return RightTrim(line);
}

std::string CabrilloText(const DupeJob& job, const std::vector<LogRecord>& records,
                         const ContestLogTotals& totals) {
  std::string out = "START-OF-LOG: 3.0\r\n";
  out += "CREATED-BY: LOG-WBL " + kVersion + "\r\n";
  out += "CALLSIGN: " + job.callsign + "\r\n";
  out += "CONTEST: " + job.contest.name + "\r\n";
  for (const char* tag : kEmptyTags) out += std::string(tag) + ": \r\n";
  out += "CLAIMED-SCORE: " + std::to_string(ClaimedScore(job, totals)) + "\r\n";
  for (const char* tag : kOperatorTags) out += std::string(tag) + ": \r\n";
  for (const LogRecord& rec : records) out += CabrilloQsoLine(job, rec) + "\r\n";
  out += "END-OF-LOG:\r\n";
  return out;
}

void WriteCabrilloFile(const DupeJob& job, const std::vector<LogRecord>& records,
                       const ContestLogTotals& totals) {
  const std::string name = job.logbookName + ".CBR";
  try {
    platform::ReplaceFileAtomically(name, CabrilloText(job, records, totals));
  } catch (const platform::ProgramError& error) {
    throw DupeFailure("Cannot write the file " + name + " (error " +
                      std::to_string(error.number) + ")");
  }
}
