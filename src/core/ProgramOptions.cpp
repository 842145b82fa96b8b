// SPDX-License-Identifier: MIT
// --help, --version, --export-adif, --import-adif, --awards and --confirm-adif: each runs
// without a terminal and ends.
#include "core/ProgramOptions.h"
#include <fstream>
#include <istream>
#include <ostream>
#include "adif/AdifFields.h"
#include "adif/ExportAdif.h"
#include "adif/ImportAdif.h"
#include "awards/AwardsPrint.h"
#include "awards/ConfirmAdif.h"
#include "logstore/LogRecord.h"
#include "logstore/LogbookName.h"
#include "state/ProgramState.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Lifecycle.h"

namespace {

// Carries out one command-line job and returns its exit status. The arguments are first sorted
// into an Options value, which is then passed read-only to the one handler that its action picks.
// Each handler checks its word count before it touches a file, leaves the ADIF or award work to
// another module and turns the result into text and a status. Results go to `out` and failures to
// `err`, so an export sent to standard output holds ADIF alone.
constexpr int kDone = 0;
constexpr int kFailed = 1;
// Kept apart from kFailed so that a script can tell a mistyped command from a logbook or file that
// could not be used.
constexpr int kBadUsage = 2;

const char kHelp[] =
    "Station logbook for radio amateurs, in an 80 x 25 terminal.\n"
    "\n"
    "  log-wbl [LOGBOOK][/M][/C]            start on LOGBOOK (.LOG); /M monochrome, /C contest mode\n"
    "  log-wbl --export-adif LOGBOOK [FILE] write the logbook as ADIF (ADI) to FILE or, for - or\n"
    "                                       no FILE, to standard output\n"
    "  log-wbl --import-adif FILE LOGBOOK   append the QSOs of the ADIF file (- for standard\n"
    "                                       input) to LOGBOOK, creating it when missing\n"
    "  log-wbl --awards LOGBOOK             print the DXCC, WAS and WAZ standings of LOGBOOK\n"
    "  log-wbl --confirm-adif FILE LOGBOOK  mark the QSOs a LoTW or eQSL ADIF file confirms\n"
    "      --contest                        with an export or import: the logbook is a contest\n"
    "                                       log (serial numbers, exchanges, multiplier)\n"
    "      --force                          let an export replace a FILE named .LOG, .NOT, .IDX\n"
    "                                       or .BAK (never one of a logbook in use)\n"
    "  log-wbl -h | --help                  this text\n"
    "  log-wbl -V | --version               the version\n"
    "\n"
    "Export and import work on the logbook files while log-wbl is not running on them.\n"
    "See log-wbl(1).\n";

// `contest` and `force` are accepted beside any action, but only Export reads `force`, and Awards
// and Confirm read neither.
struct Options {
  bool help = false;
  bool version = false;
  bool contest = false;
  bool force = false;
  std::string action;               // "--export-adif", "--import-adif", "--awards",
                                    // "--confirm-adif" or ""
  std::vector<std::string> words;   // the arguments that are no options
  std::string unknown;              // the first unknown option
};

// Options may stand anywhere, but the words keep their order because the handlers read them by
// position: `A --awards` equals `--awards A`. A lone "-" ends up as a word, which is how it
// reaches Export and Import as a file name.
Options ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (const std::string& arg : args) {
    if (arg == "-h" || arg == "--help") {
      options.help = true;
    } else if (arg == "-V" || arg == "--version") {
      options.version = true;
    } else if (arg == "--contest") {
      options.contest = true;
    } else if (arg == "--force") {
      options.force = true;
    } else if (arg == "--export-adif" || arg == "--import-adif" || arg == "--awards" ||
               arg == "--confirm-adif") {
      // Two actions cannot be combined. The second one, even a repeat of the first, is stored as
      // the unknown option, so `--awards --export-adif A` is refused with a message naming
      // --export-adif. An unknown option found earlier keeps its place, since only the first is
      // reported.
      if (!options.action.empty() && options.unknown.empty()) options.unknown = arg;
      options.action = arg;
    } else if (arg.rfind("--", 0) == 0) {
      if (options.unknown.empty()) options.unknown = arg;
    } else {
      options.words.push_back(arg);
    }
  }
  return options;
}

// A time that cannot be turned into a date and time gives an empty stamp, and the export still
// goes ahead.
std::string Timestamp(double utcNow) {
  std::string date;
  std::string time;
  if (!AdifDateTime(utcNow, date, time)) return "";
  return date + " " + time;
}

// A logbook's own files are not export targets: a running copy's loaded logbook (or its
// notepad, index or backup) never, any other only when asked with --force.
bool TargetMayBeReplaced(const std::string& target, bool force, std::ostream& err) {
  const std::string base = DropExtension(target);
  // The extension keeps its dot and is compared in upper case, so `field.idx` gives the base
  // `field` and the extension `.IDX`.
  const std::string extension = UpperCase(target.substr(base.size()));
  const bool logbookFile = extension == ".LOG" || extension == ".NOT" || extension == ".IDX" ||
                           extension == ".BAK";
  int holder = platform::WriterLockHolder(target);
  // The side files are tied to their logbook by the base name: when `field.idx` has no lock holder
  // of its own, the holder of `field.LOG` counts instead.
  if (holder == 0 && logbookFile) holder = platform::WriterLockHolder(base + ".LOG");
  // Zero means no holder, a positive number is a process id and a negative one a holder without a
  // known id. This test stands before the one for --force, so --force cannot override a lock.
  if (holder != 0) {
    err << "log-wbl: " << target << " belongs to a logbook in use by "
        << (holder > 0 ? "process " + std::to_string(holder) : std::string("another program"))
        << ": nothing written\n";
    return false;
  }
  if (logbookFile && !force) {
    err << "log-wbl: " << target << " is named as a logbook file: nothing written (--force "
        << "replaces it)\n";
    return false;
  }
  return true;
}

int Export(const Options& options, std::ostream& out, std::ostream& err, double utcNow) {
  if (options.words.empty() || options.words.size() > 2) {
    err << UsageLine() << "\n";
    return kBadUsage;
  }
  // The whole text is built before the target is looked at, so a logbook that cannot be exported
  // leaves an existing FILE as it was.
  const AdifExport result = ExportAdif(options.words[0], options.contest, Timestamp(utcNow));
  if (!result.ok) {
    err << "log-wbl: " << result.error << "\n";
    return kFailed;
  }
  if (options.words.size() == 1 || options.words[1] == "-") {
    out << result.text;
    // Buffered text may fail only when it is flushed. Testing the stream before this, on a full
    // disk for example, could report success for a cut-off export.
    out.flush();
    if (!out) {
      err << "log-wbl: cannot write to standard output\n";
      return kFailed;
    }
    return kDone;
  }
  if (!TargetMayBeReplaced(options.words[1], options.force, err)) return kFailed;
  // A failed write arrives as an exception, which is turned into a message and status 1 here
  // instead of leaving the function.
  try {
    platform::ReplaceFileAtomically(options.words[1], result.text);
  } catch (const platform::ProgramError& error) {
    err << "log-wbl: cannot write " << options.words[1] << ": " << error.what() << "\n";
    return kFailed;
  }
  out << options.words[1] << ": " << result.qsos << " QSOs written\n";
  return kDone;
}

int Import(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
  if (options.words.size() != 2) {
    err << UsageLine() << "\n";
    return kBadUsage;
  }
  const std::string& source = options.words[0];
  // The ADIF text is read as it comes: no input has to fit in memory whole.
  std::ifstream file;
  if (source != "-") {
    if (platform::PathKindOf(source) == platform::PathKind::File)
      file.open(platform::ResolvePath(source), std::ios::binary);
    // Catches both a path that is no regular file, which is not opened at all, and an open that
    // failed. Standard input skips the check.
    if (!file.is_open()) {
      err << "log-wbl: cannot read " << source << "\n";
      return kFailed;
    }
  }
  // Both arms are existing streams, so the choice yields a reference to one of them and nothing is
  // copied.
  const AdifImport result = ImportAdif(source == "-" ? in : file, options.words[1], options.contest);
  // A refusal of the whole input ends here without counts. Refused single records only add to
  // `refused` below, beside those that were imported.
  if (result.refusedWhole) {
    err << "log-wbl: " << source << ": " << result.error << "; nothing imported\n";
    return kFailed;
  }
  for (const std::string& message : result.messages) err << "log-wbl: " << source << ": " << message << "\n";
  out << source << ": " << result.imported << " imported, " << result.duplicates << " duplicates, "
      << result.refused << " refused\n";
  // Duplicates do not count as failure, but one refused record does: 10 imported, 2 duplicates and
  // 0 refused return 0, while 11 imported and 1 refused return 1.
  return result.refused == 0 ? kDone : kFailed;
}

int Awards(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.words.size() != 1) {
    err << UsageLine() << "\n";
    return kBadUsage;
  }
  const AwardsPrintout result = AwardsOfLogbook(options.words[0]);
  if (!result.ok) {
    err << "log-wbl: " << result.error << "\n";
    return kFailed;
  }
  for (const std::string& line : result.lines) out << line << "\n";
  return kDone;
}

// No input stream is passed in, so "-" is looked up as a file name here, and the file is read
// whole before the matching starts.
int Confirm(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.words.size() != 2) {
    err << UsageLine() << "\n";
    return kBadUsage;
  }
  const std::string& source = options.words[0];
  std::string text;
  if (platform::PathKindOf(source) != platform::PathKind::File ||
      !platform::ReadWholeFile(source, text)) {
    err << "log-wbl: cannot read " << source << "\n";
    return kFailed;
  }
  const AdifConfirmation result = ConfirmAdif(text, options.words[1]);
  if (result.refusedWhole) {
    err << "log-wbl: " << source << ": " << result.error << "; nothing marked\n";
    return kFailed;
  }
  for (const std::string& message : result.messages) out << source << ": " << message << "\n";
  out << source << ": " << result.matched << " matched, " << result.alreadyConfirmed
      << " already confirmed, " << result.unmatched << " unmatched\n";
  // Unmatched records leave the status alone: 5 matched and 3 unmatched still return 0.
  return kDone;
}

}  // namespace

std::string UsageLine() {
  return "usage: log-wbl [LOGBOOK][/M][/C] | --export-adif LOGBOOK [FILE] [--force] | "
         "--import-adif FILE LOGBOOK [--contest] | --awards LOGBOOK | "
         "--confirm-adif FILE LOGBOOK | --help | --version";
}

// Any word starting with "--" counts, even a misspelt one, so that it meets the unknown-option
// error and is not passed on as a logbook name.
bool HasProgramOptions(const std::vector<std::string>& args) {
  for (const std::string& arg : args)
    if (arg.rfind("--", 0) == 0 || arg == "-h" || arg == "-V") return true;
  return false;
}

int RunProgramOptions(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                      std::ostream& err, double utcNow) {
  const Options options = ParseOptions(args);
  // Comes before help and version, so `--help --foo` gives the error and status 2 instead of the
  // help text.
  if (!options.unknown.empty()) {
    err << "log-wbl: unknown option " << options.unknown << "\n" << UsageLine() << "\n";
    return kBadUsage;
  }
  if (options.help) {
    out << UsageLine() << "\n\n" << kHelp;
    return kDone;
  }
  if (options.version) {
    out << "log-wbl (" << kProgramName << " for Linux) " << kProgramVersion << "\n";
    return kDone;
  }
  // Help and version have returned by now and do without this step; the four actions run after it
  // because they work on files.
  platform::PlatformStartCommandLine();
  if (options.action == "--export-adif") return Export(options, out, err, utcNow);
  if (options.action == "--import-adif") return Import(options, in, out, err);
  if (options.action == "--awards") return Awards(options, out, err);
  if (options.action == "--confirm-adif") return Confirm(options, out, err);
  err << UsageLine() << "\n";   // --contest alone
  return kBadUsage;
}
