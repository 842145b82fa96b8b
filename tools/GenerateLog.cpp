// SPDX-License-Identifier: MIT
// Writes a realistic logbook file for demos and benchmarks:
//   GenerateLog <file.LOG> <count> [seed]
// Callsigns come from the super-check-partial list when it is installed, else are made up;
// frequencies, modes, reports, names and QTHs are plausible; dates run forward in time.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "logstore/DateTime.h"
#include "logstore/LogRecord.h"

namespace {

// Draws random but plausible QSOs and writes them as encoded records, one after another, to a new
// logbook file. The main function owns the random generator, the clock and the notepad counter,
// and passes them to MakeQso for each record. All draws come from that one generator in sequence,
// so adding, removing or reordering a draw changes everything after it for a given seed. The file
// of known callsigns is optional; an empty list switches to made-up calls.
const char kMasterScp[] = "/usr/share/hamradio-files/MASTER.SCP";

// A segment whose ends are equal, such as 146.520, stands for a single channel.
struct Segment {
  double low;     // MHz
  double high;
  const char* mode;
};

// Common operating segments: CW at the bottom of each band, phone and data higher up.
const Segment kSegments[] = {
    {1.810, 1.840, "CW"},    {3.500, 3.560, "CW"},    {3.700, 3.800, "LSB"},
    {7.000, 7.040, "CW"},    {7.040, 7.045, "RTTY"},  {7.150, 7.200, "LSB"},
    {10.100, 10.130, "CW"},  {14.000, 14.060, "CW"},  {14.080, 14.090, "FSK"},
    {14.150, 14.300, "USB"}, {18.070, 18.100, "CW"},  {18.130, 18.160, "USB"},
    {21.000, 21.070, "CW"},  {21.080, 21.090, "RTTY"}, {21.250, 21.400, "USB"},
    {24.890, 24.920, "CW"},  {24.940, 24.980, "USB"}, {28.000, 28.070, "CW"},
    {28.400, 28.600, "USB"}, {29.500, 29.650, "FM"},  {50.100, 50.150, "USB"},
    {144.200, 144.250, "USB"}, {146.520, 146.520, "FM"},
};

const char* const kNames[] = {"BOB", "JIM", "HANS", "YURI", "TARO", "MARIA", "PETE", "SUE",
                              "ALEX", "OLE", "JEAN", "MIKE", "DAVE", "KEN", "ANNA", "LUIS"};
const char* const kCities[] = {"BOSTON", "DENVER", "MUNICH", "MOSCOW", "TOKYO", "MADRID",
                               "SEATTLE", "DALLAS", "OSLO", "LYON", "SYDNEY", "TORONTO"};
// The empty entries act as weights: 4 of 10 picks leave the state blank. The info texts below do
// the same with 3 of 10.
const char* const kStates[] = {"MA", "CO", "TX", "WA", "ON", "NSW", "", "", "", ""};
const char* const kInfos[] = {"", "", "", "TNX QSO", "FB SIG", "QSL VIA BURO", "IOTA",
                              "NICE CHAT", "CONDX POOR", "1ST QSO"};

// A file that cannot be opened gives an empty list and no error, because the first getline already
// fails.
std::vector<std::string> LoadCallsigns() {
  std::vector<std::string> calls;
  std::ifstream in(kMasterScp);
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    // Blank lines, # comment lines and entries of more than 12 characters are passed over.
    if (line.empty() || line[0] == '#' || line.size() > 12) continue;
    calls.push_back(line);
  }
  return calls;
}

// Joins a prefix, one digit and one to three letters, such as DL5ABC, so at most six characters.
// The range 0 to 15 must follow the 16 prefixes when the table changes.
std::string SyntheticCall(std::mt19937& rng) {
  static const char* const kPrefixes[] = {"K", "W", "N", "AA", "VE", "G", "DL", "F", "JA",
                                          "VK", "UA", "EA", "I", "OH", "PY", "ZS"};
  std::uniform_int_distribution<int> prefix(0, 15), digit(0, 9), letter(0, 25), len(1, 3);
  std::string call = kPrefixes[prefix(rng)];
  call += static_cast<char>('0' + digit(rng));
  for (int i = len(rng); i > 0; --i) call += static_cast<char>('A' + letter(rng));
  return call;
}

// The size N comes from the array itself, so the name, city, state and info tables can grow
// without a change here. The upper bound is inclusive, hence N - 1.
template <size_t N>
const char* Pick(const char* const (&items)[N], std::mt19937& rng) {
  return items[std::uniform_int_distribution<size_t>(0, N - 1)(rng)];
}

std::string Frequency(const Segment& seg, std::mt19937& rng) {
  double mhz = std::uniform_real_distribution<double>(seg.low, seg.high)(rng);
  char text[16];
  // Rounding to the nearest kHz can reach the upper edge: 14.0598 becomes 14.060.
  std::snprintf(text, sizeof text, "%.3f", mhz);
  return text;
}

std::string Report(bool cw, std::mt19937& rng) {
  std::uniform_int_distribution<int> r(3, 5), s(5, 9);
  std::string report = std::to_string(r(rng)) + std::to_string(s(rng));
  // CW reports get a tone digit, as in 599; the other modes, RTTY included, stay at two digits, as
  // in 59.
  return cw ? report + "9" : report;
}

LogRecord MakeQso(const std::vector<std::string>& calls, double when, int32_t& nextNote,
                  std::mt19937& rng) {
  LogRecord rec;
  std::string call = calls.empty()
                         ? SyntheticCall(rng)
                         : calls[std::uniform_int_distribution<size_t>(0, calls.size() - 1)(rng)];
  rec.callsign = FitField(call, kCallsign.width);
  const Segment& seg = kSegments[std::uniform_int_distribution<size_t>(
      0, sizeof kSegments / sizeof kSegments[0] - 1)(rng)];
  // Wrapped in a string so that the text is compared, not the pointers.
  const bool cw = std::string(seg.mode) == "CW";
  rec.frequency = FitField(Frequency(seg, rng), kFrequency.width);
  rec.mode = FitField(seg.mode, kMode.width);
  rec.reportSent = FitField(Report(cw, rng), kReportSent.width);
  rec.reportRcvd = FitField(Report(cw, rng), kReportRcvd.width);
  std::uniform_int_distribution<int> percent(0, 99);
  if (percent(rng) < 60) rec.name = FitField(Pick(kNames, rng), kName.width);
  if (percent(rng) < 40) {
    rec.city = FitField(Pick(kCities, rng), kCity.width);
    rec.state = FitField(Pick(kStates, rng), kState.width);
  }
  rec.info = FitField(Pick(kInfos, rng), kInfo.width);
  rec.power = FitField(percent(rng) < 80 ? "100" : "5", kPower.width);
  static const char kQsl[] = {' ', ' ', ' ', 'S', 'R', 'X'};
  // The remainder is 0 to 5. Blank takes the first three places, which is 51 of the 100 possible
  // draws.
  rec.qslStatus = std::string(1, kQsl[percent(rng) % 6]);
  rec.startTime = when;
  // There are 1440 minutes in a day, and dividing by a floating-point number keeps the fraction:
  // 15 minutes is about 0.0104 days.
  rec.endTime = when + std::uniform_int_distribution<int>(1, 15)(rng) / 1440.0;
  // About 3 in 100 QSOs get a notepad number. It is raised before use, so the first one given out
  // is 2, as main starts at 1.
  if (percent(rng) < 3) rec.notepad = ++nextNote;
  return rec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: GenerateLog <file.LOG> <count> [seed]\n");
    return 2;
  }
  const long count = std::strtol(argv[2], nullptr, 10);
  if (count < 0 || count > 32766) {
    std::fprintf(stderr, "GenerateLog: count must be 0 to 32766\n");
    return 2;
  }
  // Without a seed the generator starts from 1, so runs with the same library, callsign list and
  // count give the same file.
  std::mt19937 rng(argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 1u);
  const std::vector<std::string> calls = LoadCallsigns();

  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  if (!out) {
    std::fprintf(stderr, "GenerateLog: cannot write %s\n", argv[1]);
    return 1;
  }
  // QSOs from 1 January 2020 on, a few minutes to a few hours apart.
  double when = DateSerial(2020, 1, 1) + TimeSerial(12, 0, 0);
  std::exponential_distribution<double> gap(1.0 / 90.0);   // minutes
  int32_t nextNote = 1;
  for (long i = 0; i < count; ++i) {
    out << EncodeRecord(MakeQso(calls, when, nextNote, rng));
    // Each QSO starts at least one minute after the one before, on average 91, so start times
    // always rise; 1000 QSOs cover about 63 days. A QSO may still be running when the next begins,
    // since it lasts up to 15 minutes.
    when += (1.0 + gap(rng)) / 1440.0;
  }
  // Closing writes out the last buffered bytes, so the check after it also catches a failure
  // there.
  out.close();
  if (!out) {
    std::fprintf(stderr, "GenerateLog: write failed on %s\n", argv[1]);
    return 1;
  }
  return 0;
}
