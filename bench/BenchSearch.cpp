// SPDX-License-Identifier: MIT
// The search and the logbook print on large logbooks: a NAME search of 32,766 QSOs to a disk
// file (goal: under 100 ms), a single-line print of the whole logbook to the printer (goal:
// under 300 ms), and a CALLSIGN search over 20 logbooks of 5,000 QSOs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "state/ProgramState.h"
#include "logstore/LogStore.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/KeyCodes.h"
#include "print/LogbookPrint.h"
#include "print/PrintState.h"
#include "review/Search.h"

namespace {

namespace hl = platform::headless;

// QSOs start 0.01 day (14.4 minutes) apart and last 0.003 day, so times ascend without overlap.
// Every seventh name is SMITH, which makes 4,681 matches in 32,766 records. Callsigns have the
// form K, digit, letter, X: record 27 is K7BX.
std::string LogBytes(int qsos) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(qsos) * kRecordLength);
  for (int i = 0; i < qsos; ++i) {
    LogRecord rec;
    rec.callsign = FitField("K" + std::to_string(i % 10) + std::string(1, 'A' + i % 26) + "X", 12);
    rec.name = FitField(i % 7 == 0 ? "SMITH" : "JONES", 10);
    rec.frequency = FitField("14.025", 9);
    rec.mode = FitField("CW", 4);
    rec.startTime = 43831.5 + i / 100.0;
    rec.endTime = rec.startTime + 0.003;
    bytes += EncodeRecord(rec);
  }
  return bytes;
}

// The benchmarks use bare file names, so this object must exist before the first file is written
// and outlive the last run.
struct BenchDirectory {
  std::filesystem::path path;
  BenchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "benchsearch-XXXXXX").string();
    // mkdtemp replaces the six X's in place, hence the writable string.
    path = mkdtemp(pattern.data());
    std::filesystem::current_path(path);
  }
  ~BenchDirectory() {
    // Steps out first, so the process is not left in a directory that no longer exists.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(path);
  }
};

void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

// Loads NAME.LOG as the logbook in use.
void Load(const std::string& name) {
  hl::Reset();
  Program() = ProgramState();
  Log() = LogStore();
  Program().logbookName = name;
  Log().lastLoadedName = name;
  OpenLogFiles();
  RebuildIndex(false);
}

void Key(uint8_t scan) {
  hl::PushWaitMs(300);
  hl::PushExtended(scan);
}
void Text(const std::string& text) {
  hl::PushWaitMs(300);
  hl::PushText(text);
}

// Output menu to the disk file OUT, item 1 of `kind`, the pattern, and the end line.
void ScriptSearchToDisk(int kind, const std::string& pattern, bool allLogbooks) {
  if (allLogbooks) Key(platform::kScanF1 + 1);
  Key(platform::kScanUp);
  Text("\r");
  Text("OUT\r");
  // The first item needs no key: kind 1 sends no Down, kind 2 sends one.
  for (int i = 1; i < kind; ++i) Key(platform::kScanDown);
  Text("\r");
  Text("\r");
  Text(pattern + "\r");
  Text("x");
}

void BM_SearchNameToDiskFile(benchmark::State& state) {
  BenchDirectory dir;
  WriteFile("BIG.LOG", LogBytes(32766));
  for (auto _ : state) {
    state.PauseTiming();
    // Each pass must start without an output file from the pass before; removing a file that is
    // not there is no error.
    std::filesystem::remove("OUT.LOG");
    std::filesystem::remove("OUT.NOT");
    Load("BIG");
    // Load() does not touch the search options, so they are put back to their defaults here.
    SearchOpts() = SearchOptions();
    ScriptSearchToDisk(2, "SMITH", false);
    state.ResumeTiming();
    Search();
  }
}
BENCHMARK(BM_SearchNameToDiskFile)->Unit(benchmark::kMillisecond);

void BM_PrintWholeLogbookSingleLine(benchmark::State& state) {
  BenchDirectory dir;
  WriteFile("BIG.LOG", LogBytes(32766));
  for (auto _ : state) {
    state.PauseTiming();
    Load("BIG");
    // The print state is also outside what Load() replaces, so a pass would otherwise inherit it.
    Printing() = PrintState();
    Key(platform::kScanUp);
    Text("\r");
    Text("x");
    Text("PAGE\r");
    state.ResumeTiming();
    PrintOrLabels(OutputKind::Printer);
  }
  state.counters["bytes"] = static_cast<double>(hl::PrinterOutput().size());
}
BENCHMARK(BM_PrintWholeLogbookSingleLine)->Unit(benchmark::kMillisecond);

void BM_SearchAllLogbooks(benchmark::State& state) {
  BenchDirectory dir;
  std::string bytes = LogBytes(5000);
  // Starting at 10 keeps the names equally long, LOG10 to LOG29. All hold the same 5,000 records.
  for (int i = 0; i < 20; ++i) WriteFile("LOG" + std::to_string(10 + i) + ".LOG", bytes);
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove("OUT.LOG");
    std::filesystem::remove("OUT.NOT");
    Load("LOG10");
    SearchOpts() = SearchOptions();
    // No generated callsign contains ZZZ, so the search finds nothing in any logbook and the time
    // is that of looking, not of writing matches.
    ScriptSearchToDisk(1, "ZZZ", true);
    state.ResumeTiming();
    Search();
  }
}
BENCHMARK(BM_SearchAllLogbooks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
