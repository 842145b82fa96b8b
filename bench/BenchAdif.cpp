// SPDX-License-Identifier: MIT
// ADIF export of a 32,766-QSO logbook, and its import into an empty logbook, each with the
// logbook's files on disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "adif/ExportAdif.h"
#include "adif/ImportAdif.h"
#include "logstore/DateTime.h"
#include "logstore/LogRecord.h"
#include "BenchSupport.h"

namespace {

// Times an ADIF export and import of one generated logbook. Both benchmarks call MakeLogbook
// first, as it enters the bench directory and writes the BENCH files that ExportAdif is then given
// by name. The import takes its text from an export of the same logbook and goes to a logbook
// named NEW. Each pass compares its count with kQsos, so a partial run ends as an error and not as
// a fast time.
constexpr int kQsos = 32766;

// A logbook in a temporary directory, made once for all runs; every 20th QSO has a note.
void MakeLogbook() {
  // The initialiser of a local static runs on the first call only, so whichever benchmark comes
  // first builds the files. Both streams close when the lambda returns, before an export reads
  // them.
  static bool made = [] {
    EnterBenchDirectory("benchadif");
    std::ofstream log("BENCH.LOG", std::ios::binary);
    std::ofstream notes("BENCH.NOT", std::ios::binary);
    static const char* const kModes[] = {"CW", "USB", "LSB", "RTTY", "FM"};
    static const char* const kFreqs[] = {"14.025.00", "14.250", "7.180", "21.085", "146.520"};
    const double start = DateSerial(2020, 1, 1);
    int32_t note = 1;
    for (int i = 0; i < kQsos; ++i) {
      LogRecord rec;
      SetFieldText(rec, kCallsign, "K" + std::to_string(i % 10) + std::string(1, 'A' + i % 26) +
                                       std::string(1, 'A' + (i / 26) % 26) + "X");
      SetFieldText(rec, kFrequency, kFreqs[i % 5]);
      SetFieldText(rec, kMode, kModes[i % 5]);
      SetFieldText(rec, kName, "OPERATOR");
      SetFieldText(rec, kCity, "SOMEWHERE");
      SetFieldText(rec, kReportSent, "599");
      SetFieldText(rec, kReportRcvd, "579");
      SetFieldText(rec, kPower, "100");
      SetFieldText(rec, kInfo, "TNX QSO");
      // Times count in days, so QSOs start 14.4 minutes apart and each lasts three minutes. The
      // divisors are floating point because 3 / 1440 in integers would be 0.
      rec.startTime = start + i / 100.0;
      rec.endTime = rec.startTime + 3 / 1440.0;
      if (i % 20 == 0) {
        rec.notepad = ++note;
        // The number is raised before use, so QSO 0 gets note 2 at byte 480 and QSO 20 gets note 3
        // at byte 960. The first 480-byte slot is never written.
        notes.seekp(static_cast<std::streamoff>(note - 1) * 480);
        notes << FitField("A NOTE OF QSO " + std::to_string(i), 480);
      }
      log << EncodeRecord(rec);
    }
    return true;
  }();
  (void)made;
}

void BM_ExportAdif(benchmark::State& state) {
  MakeLogbook();
  for (auto _ : state) {
    AdifExport result = ExportAdif("BENCH", false, "20261220 120000");
    if (result.qsos != kQsos) state.SkipWithError("not every QSO was exported");
    benchmark::DoNotOptimize(result.text.data());
  }
}
BENCHMARK(BM_ExportAdif)->Unit(benchmark::kMillisecond);

void BM_ImportAdifIntoEmptyLogbook(benchmark::State& state) {
  MakeLogbook();
  const std::string text = ExportAdif("BENCH", false, "20261220 120000").text;
  for (auto _ : state) {
    state.PauseTiming();
    // Removed with the clock stopped, so each pass starts without the last one's logbook. On the
    // first pass there is nothing to remove, which is no error.
    std::filesystem::remove("NEW.LOG");
    std::filesystem::remove("NEW.NOT");
    state.ResumeTiming();
    AdifImport result = ImportAdif(text, "NEW", false);
    if (result.imported != kQsos) state.SkipWithError("not every QSO was imported");
  }
}
BENCHMARK(BM_ImportAdifIntoEmptyLogbook)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
