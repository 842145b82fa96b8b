// SPDX-License-Identifier: MIT
// dupe-wbl on a log of 32,766 QSOs with as many distinct calls and multipliers: the dupe
// sheets (per band and class) and the contest log pass, printer output to a file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dupe/ContestLog.h"
#include "dupe/DupeSheet.h"
#include "logstore/LogRecord.h"
#include "platform/Headless.h"
#include "BenchSupport.h"

namespace {

// Times two jobs over one in-memory log: building and formatting the dupe sheets, and the contest
// log pass with its multiplier checklist. Both get the log from BenchLog, whose first call also
// sets the printer's environment variable, so it has to come before OpenPrinter. Each timed pass
// opens, writes and closes the printer, so the output is part of the result.
constexpr int kQsos = 32766;

const std::vector<DupeQso>& BenchLog() {
  static const std::vector<DupeQso> records = [] {
    EnterBenchDirectory("benchdupe");
    setenv("LOGWBL_PRINTER", "BENCH.PRN", 1);
    static const char* const kModes[] = {"CW", "USB", "LSB", "RTTY", "FM"};
    // Eight frequencies and five modes share no factor, so the two remainders run through all 40
    // pairs before repeating: QSO 5 is CW on 3.520, and QSO 40 is CW on 14.025 again, like QSO 0.
    static const char* const kFreqs[] = {"14.025", "14.250", "7.180", "21.085", "146.520",
                                         "3.520", "28.400", "1.830"};
    std::vector<DupeQso> log;
    for (int i = 0; i < kQsos; ++i) {
      LogRecord rec;
      rec.callsign = FitField("W" + std::to_string(i), 12);   // every call distinct
      rec.frequency = FitField(kFreqs[i % 8], 9);
      rec.mode = FitField(kModes[i % 5], 4);
      rec.reportSent = FitField("599", 10);
      rec.reportRcvd = FitField("599", 10);
      rec.city = FitField("M" + std::to_string(i), 15);        // every multiplier new
      // One QSO a minute, as a day has 1440, which spreads the log over nearly 23 days.
      rec.startTime = 46376 + i / 1440.0;
      log.emplace_back(rec);
    }
    return log;
  }();
  // Handed out by reference to the static, so both benchmarks read the same records and neither
  // times a copy.
  return records;
}

void BM_DupeSheets(benchmark::State& state) {
  const auto& log = BenchLog();
  platform::headless::Reset();
  for (auto _ : state) {
    const auto sheets = BuildDupeSheets(log, true);
    std::string printed;
    // The sheets are joined into one string before the printer is opened, so it gets a single
    // write however many sheets there are.
    for (const DupeSheet& sheet : sheets) printed += FormatDupeSheet(sheet, "Q9WBL", "Bench");
    DupeOutput printer;
    printer.OpenPrinter();
    printer.Write(printed);
    printer.Close();
    benchmark::DoNotOptimize(printed.size());
  }
}
BENCHMARK(BM_DupeSheets)->Unit(benchmark::kMillisecond);

void BM_ContestLogPass(benchmark::State& state) {
  const auto& log = BenchLog();
  platform::headless::Reset();
  DupeJob job;
  job.logbookName = "BENCH";
  job.callsign = "Q9WBL";
  job.count = kQsos;
  job.contest.cwPoints = 3;
  job.contest.phonePoints = 1;
  for (auto _ : state) {
    DupeOutput printer;
    printer.OpenPrinter();
    const ContestLogTotals totals = ContestLogPass(job, log, printer);
    // The checklist is made from the totals that the pass returns, so it can only follow the pass,
    // and it goes to the same open printer.
    printer.Write(MultiplierChecklist(totals));
    printer.Close();
    benchmark::DoNotOptimize(totals.points);
  }
}
BENCHMARK(BM_ContestLogPass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
