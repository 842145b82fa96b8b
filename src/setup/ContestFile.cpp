// SPDX-License-Identifier: MIT
// Reading and writing CONTEST.ID: ten values separated by commas (line ends also separate),
// integers with a blank or minus in front and a blank behind.
#include "setup/ContestFile.h"
#include <cmath>
#include <cstdlib>
#include <vector>
#include "platform/Files.h"

namespace {

constexpr int kValueCount = 10;

std::string IntegerText(int n) { return (n < 0 ? "" : " ") + std::to_string(n) + " "; }

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The raw values in order, each without its leading blanks. A comma before a line end (or the
// end) leaves one empty value; empty lines leave none.
std::vector<std::string> SplitValues(const std::string& text) {
  std::vector<std::string> values;
  std::string current;
  bool afterComma = false;
  auto finish = [&](bool always) {
    const size_t first = current.find_first_not_of(' ');
    if (always || first != std::string::npos)
      values.push_back(first == std::string::npos ? "" : current.substr(first));
    current.clear();
  };
  for (char c : text) {
    if (c == '\x1A') break;   // Ctrl-Z ends a text file
    if (c == ',') {
      finish(true);
      afterComma = true;
    } else if (IsLineEnd(c)) {
      finish(afterComma);
      afterComma = false;
    } else {
      current += c;
    }
  }
  finish(afterComma);
  return values;
}

// A number ends at its first blank; text that is no number counts as 0.
int NumberValue(const std::string& value) {
  const std::string digits = value.substr(0, value.find(' '));
  const double number = std::strtod(digits.c_str(), nullptr);
  if (!std::isfinite(number) || std::fabs(number) >= 32767.5) return 0;
  return static_cast<int>(std::lround(number));
}

}  // namespace

std::string ContestFileText(std::string text) {
  for (char& c : text)
    if (c == ',') c = ';';
  return text;
}

std::string FormatContestLine(const ContestSettings& c) {
  return ContestFileText(c.name) + "," + ContestFileText(c.logbookName) + "," +
         IntegerText(c.qsosPerPage) + "," + IntegerText(c.cwPoints) + "," +
         IntegerText(c.phonePoints) + "," + IntegerText(c.separateDupeSheets ? -1 : 0) + "," +
         ContestFileText(c.reportSent) + "," + ContestFileText(c.reportRcvd) + "," +
         IntegerText(c.serialNumber) + "," + ContestFileText(c.multiplierTitle) + "\r\n";
}

int ParseContestText(const std::string& text, ContestSettings& c) {
  const std::vector<std::string> values = SplitValues(text);
  const int count = static_cast<int>(std::min<size_t>(values.size(), kValueCount));
  for (int i = 0; i < count; ++i) {
    const std::string& v = values[i];
    switch (i) {
      case 0: c.name = v; break;
      case 1: c.logbookName = v; break;
      case 2: c.qsosPerPage = UsableQsosPerPage(NumberValue(v)); break;
      case 3: c.cwPoints = NumberValue(v); break;
      case 4: c.phonePoints = NumberValue(v); break;
      case 5: c.separateDupeSheets = NumberValue(v) != 0; break;
      case 6: c.reportSent = v; break;
      case 7: c.reportRcvd = v; break;
      case 8: c.serialNumber = NumberValue(v); break;
      case 9: c.multiplierTitle = v; break;
    }
  }
  return count;
}

bool ReadContestFile(ContestSettings& contest) {
  const bool multiplierInUse = contest.multiplierInUse;
  const bool printerOn = contest.printerOn;
  contest = ContestSettings{};
  contest.multiplierInUse = multiplierInUse;
  contest.printerOn = printerOn;
  // A rewrite of the file killed part-way leaves its temporary file; the file itself is whole.
  platform::RemoveRewriteTemporaries(kContestFileName);
  std::string bytes;
  if (!platform::ReadWholeFile(kContestFileName, bytes)) return false;
  ParseContestText(bytes, contest);
  return true;
}

void WriteContestFile(const ContestSettings& contest) {
  platform::ReplaceFileAtomically(kContestFileName, FormatContestLine(contest));
}
