// SPDX-License-Identifier: MIT
// Cabrillo 3.0 output: the header tags a sponsor needs (those the log cannot know are left
// empty for the operator) and QSO lines in the template's columns, in ASCII only.
#include "dupe/Cabrillo.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string_view>
#include "dupe/BandClass.h"
#include "platform/Cp437.h"
#include "platform/Errors.h"
#include "platform/Files.h"

namespace {

const std::string kVersion = LOGWBL_VERSION;   // the project version, given by the build
// A column whose value the log does not hold: a robot names the line instead of misreading
// the columns after it.
const std::string kMissing = "-";

// The widest frequency column: a designator ("LIGHT") or kHz below 50 MHz.
constexpr size_t kFrequencyWidth = 5;

const char* const kOperatorTags[] = {"CATEGORY-POWER", "CATEGORY-STATION",
                                     "CATEGORY-TRANSMITTER", "CATEGORY-ASSISTED"};
const char* const kPersonTags[] = {"NAME", "ADDRESS", "OPERATORS"};

// The band designators of the QSO line from 50 MHz up, by the band's lower edge in MHz.
struct Designator {
  double lowMHz;
  const char* text;
};
const Designator kDesignators[] = {
    {50, "50"},       {70, "70"},       {144, "144"},     {222, "222"},     {420, "432"},
    {902, "902"},     {1240, "1.2G"},   {2300, "2.3G"},   {3300, "3.4G"},   {5650, "5.7G"},
    {10000, "10G"},   {24000, "24G"},   {47000, "47G"},   {75500, "75G"},   {122250, "122G"},
    {134000, "134G"}, {241000, "241G"}, {300000, "LIGHT"},
};

// CATEGORY-BAND of the HF contest bands, by their edges in kHz; the designators above.
struct HfBand {
  long lowKHz;
  long highKHz;
  const char* category;
};
const HfBand kHfBands[] = {{1800, 2000, "160M"},   {3500, 4000, "80M"},   {7000, 7300, "40M"},
                           {14000, 14350, "20M"},  {21000, 21450, "15M"}, {28000, 29700, "10M"}};

// Modes that are neither CW, RTTY nor voice, by the start of the MODE text.
constexpr std::string_view kDigitalModes[] = {"PSK", "FT", "JT", "SSTV", "OLIV", "MFSK", "HELL", "PKT",
                                     "PAC", "DIG", "DATA", "MSK", "Q65", "JS8", "WSPR",
                                     "THOR", "DOM", "FSQ", "MT63", "AMTO", "FAX", "ROS", "ARDO",
                                     "VARA", "CONT", "THRB", "PAX"};

// Nothing outside ASCII reaches the file.
std::string Ascii(const std::string& cp437) { return platform::Cp437TextToAscii(cp437); }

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
  for (char c : Ascii(text) + " ") {
    if (c == ' ' || c == '-') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
}

// The report's first word in the rst column; its other words and the contest's own part of
// the exchange (a serial number, a multiplier) in the exch column. A part the contest asks
// for (required) is marked missing when the QSO has none, as is a missing report.
std::string Exchange(const std::string& report, const std::string* part) {
  std::vector<std::string> words;
  AddWords(report, words);
  const std::string rst = words.empty() ? kMissing : words[0];
  if (!words.empty()) words.erase(words.begin());
  if (part) {
    const size_t before = words.size();
    AddWords(*part, words);
    if (words.size() == before) words.push_back(kMissing);
  }
  std::string exch;
  for (size_t i = 0; i < words.size(); ++i) exch += (i > 0 ? " " : "") + words[i];
  return Column(rst, 3) + " " + Column(exch, 6);
}

// The leading number of the FREQUENCY text in MHz, in double precision; false when the
// text holds no number.
bool FrequencyMHz(const std::string& text, double& mhz) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return false;
  size_t at = start;
  bool digits = false;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at, digits = true;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at, digits = true;
  }
  if (!digits) return false;
  mhz = std::strtod(text.substr(start, at - start).c_str(), nullptr);
  return mhz > 0;
}

// A frequency typed as the band's meters (20, 2) stands for the band's lower edge.
double BandMHz(const std::string& text, double mhz) {
  const DupeBand band = ClassifyBand(text);
  if (band.letter == 'L' || mhz != std::atof(band.meters.c_str())) return mhz;
  return std::round(band.lowKHz) / 1000.0;
}

// The CATEGORY-BAND value of a frequency column, or "" for a band the tag has none for.
std::string CategoryBand(const std::string& column) {
  if (column == "50") return "6M";
  if (column == "70") return "4M";
  if (column == "144") return "2M";
  for (const Designator& d : kDesignators)
    if (column == d.text) return column;
  if (column == kMissing) return "";
  const long khz = std::atol(column.c_str());
  for (const HfBand& band : kHfBands)
    if (khz >= band.lowKHz && khz <= band.highKHz) return band.category;
  return "";
}

std::string CategoryMode(const std::set<std::string>& modes) {
  if (modes.size() != 1) return "MIXED";
  const std::string& mode = *modes.begin();
  if (mode == "PH") return "SSB";
  if (mode == "RY") return "RTTY";
  if (mode == "DG") return "DIGI";
  return mode;   // CW, FM
}

bool StartsWith(const std::string& text, std::string_view start) {
  return std::string_view(text).substr(0, start.size()) == start;
}

std::string QsoLine(const DupeJob& job, const DupeQso& rec, const std::string& frequency,
                    const std::string& mode) {
  const std::string serial = rec.name;
  const std::string multiplier = rec.city;
  const bool serials = job.contest.serialNumber != 0;
  const bool multipliers = !RightTrim(job.contest.multiplierTitle).empty();
  std::string call = Trim(Ascii(rec.callsign));
  if (call.empty()) call = kMissing;
  const std::string line =
      "QSO: " + RightColumn(frequency, 5) + " " + mode + " " + IsoDate(rec.startTime) + " " +
      HourMinute(rec.startTime) + " " + Column(Ascii(job.callsign), 13) + " " +
      Exchange(rec.reportSent, serials ? &serial : nullptr) + " " + Column(call, 13) + " " +
      Exchange(rec.reportRcvd, multipliers ? &multiplier : nullptr);
  return RightTrim(line);
}

}  // namespace

std::string CabrilloFrequency(const std::string& frequency) {
  double mhz = 0;
  if (!FrequencyMHz(frequency, mhz)) return kMissing;
  mhz = BandMHz(frequency, mhz);
  if (mhz < 50) return std::to_string(std::lround(mhz * 1000.0));
  const char* text = kDesignators[0].text;
  for (const Designator& d : kDesignators)
    if (mhz >= d.lowMHz) text = d.text;
  return text;
}

std::string CabrilloMode(const std::string& mode) {
  const std::string m = Trim(UpperCase(mode));
  for (std::string_view digital : kDigitalModes)
    if (StartsWith(m, digital)) return "DG";
  if (m.find("CW") != std::string::npos) return "CW";
  if (m.find("FSK") != std::string::npos || m.find("RTTY") != std::string::npos || m == "RY")
    return "RY";
  if (StartsWith(m, "FM")) return "FM";
  return "PH";
}

long ClaimedScore(const DupeJob& job, const std::vector<DupeQso>& records,
                  const ContestLogTotals& totals) {
  if (RightTrim(job.contest.multiplierTitle).empty()) return totals.points;
  const std::vector<bool> dupes =
      totals.dupes.size() == records.size() ? totals.dupes : DupeMarks(job, records);
  std::vector<std::string> claimed;
  for (size_t i = 0; i < records.size(); ++i) {
    const std::string multiplier = RightTrim(records[i].city);
    if (!dupes[i] && !multiplier.empty()) claimed.push_back(multiplier);
  }
  std::sort(claimed.begin(), claimed.end());
  const auto distinct = std::unique(claimed.begin(), claimed.end()) - claimed.begin();
  return totals.points * static_cast<long>(distinct);
}

std::string CabrilloQsoLine(const DupeJob& job, const DupeQso& rec) {
  return QsoLine(job, rec, CabrilloFrequency(rec.frequency), CabrilloMode(rec.mode));
}

std::string CabrilloText(const DupeJob& job, const std::vector<DupeQso>& records,
                         const ContestLogTotals& totals) {
  // The two columns the header sums up, worked out once per QSO and kept small.
  std::vector<FixedText<kFrequencyWidth>> frequencies;
  std::vector<FixedText<2>> modes;
  frequencies.reserve(records.size());
  modes.reserve(records.size());
  std::set<std::string> bandsLogged;
  std::set<std::string> modesLogged;
  for (const DupeQso& rec : records) {
    const std::string frequency = CabrilloFrequency(rec.frequency);
    const std::string mode = CabrilloMode(rec.mode);
    frequencies.emplace_back(frequency);
    modes.emplace_back(mode);
    bandsLogged.insert(CategoryBand(frequency));
    modesLogged.insert(mode);
  }
  const bool oneBand = bandsLogged.size() == 1 && !bandsLogged.begin()->empty();
  std::string out = "START-OF-LOG: 3.0\r\n";
  out += "CREATED-BY: LOG-WBL " + kVersion + "\r\n";
  out += "CALLSIGN: " + Ascii(job.callsign) + "\r\n";
  out += "CONTEST: " + Ascii(job.contest.name) + "\r\n";
  out += "CATEGORY-OPERATOR: SINGLE-OP\r\n";
  out += "CATEGORY-BAND: " + (oneBand ? *bandsLogged.begin() : std::string("ALL")) + "\r\n";
  out += "CATEGORY-MODE: " + CategoryMode(modesLogged) + "\r\n";
  for (const char* tag : kOperatorTags) out += std::string(tag) + ": \r\n";
  out += "CLAIMED-SCORE: " + std::to_string(ClaimedScore(job, records, totals)) + "\r\n";
  for (const char* tag : kPersonTags) out += std::string(tag) + ": \r\n";
  out.reserve(out.size() + records.size() * 84 + 16);
  for (size_t i = 0; i < records.size(); ++i)
    out += QsoLine(job, records[i], RightTrim(frequencies[i]), modes[i]) + "\r\n";
  out += "END-OF-LOG:\r\n";
  return out;
}

void WriteCabrilloFile(const DupeJob& job, const std::vector<DupeQso>& records,
                       const ContestLogTotals& totals) {
  const std::string name = job.logbookName + ".CBR";
  try {
    platform::ReplaceFileAtomically(name, CabrilloText(job, records, totals));
  } catch (const platform::ProgramError& error) {
    throw DupeFailure("Cannot write the file " + name + " (error " +
                      std::to_string(error.number) + ")");
  }
}
