// SPDX-License-Identifier: MIT
// --help and --version of dupe-wbl; every other argument is refused with the usage.
#include "dupe/DupeOptions.h"
#include <ostream>

namespace {

// Sorts the command line into three outcomes: run the job, answer a question, or refuse with the
// usage. Only the job returns -1; the caller must take other values as the exit status. The merge
// list is emptied first, so it holds names only when --merge was given.
const char kUsage[] = "usage: dupe-wbl [--help | --version | --merge LOGBOOK.LOG...]";
const char kHelp[] =
    "The contest module of log-wbl. In contest mode log-wbl starts it without arguments to\n"
    "print the duplicate check sheet or the scored contest log of the loaded logbook, as the\n"
    "hand-off file TEMP-WBL in the current directory asks; the contest values come from\n"
    "CONTEST.ID. It writes the dupe sheets (.DUP), the contest log (.TXT) and its Cabrillo\n"
    "copy (.CBR) beside the logbook and prints to LOGWBL_PRINTER (default LPT1.PRN).\n"
    "\n"
    "  dupe-wbl -h | --help      this text\n"
    "  dupe-wbl -V | --version   the version\n"
    "  dupe-wbl --merge A.LOG B.LOG ...\n"
    "                            the job of TEMP-WBL over the logbook and the logbooks of the\n"
    "                            group's other positions, in the order of their start times\n";

}  // namespace

int RunDupeOptions(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   std::vector<std::string>& mergeLogs) {
  mergeLogs.clear();
  if (args.empty()) return -1;
  if (args[0] == "--merge") {
    // The names are passed on as typed; even an option after --merge counts as a logbook.
    if (args.size() < 2) {
      err << "dupe-wbl: --merge needs the logbooks of the other positions\n" << kUsage << "\n";
      return kDupeBadUsage;
    }
    mergeLogs.assign(args.begin() + 1, args.end());
    return -1;
  }
  if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
    out << kUsage << "\n\n" << kHelp;
    return 0;
  }
  if (args.size() == 1 && (args[0] == "-V" || args[0] == "--version")) {
    out << "dupe-wbl (LOG-WBL for Linux) " << LOGWBL_VERSION << "\n";
    return 0;
  }
  // Names the argument at fault: "--help extra" blames extra, "foo --help" blames foo. A known
  // first argument standing alone was answered above, so here a second one exists.
  const bool firstKnown = args[0] == "-h" || args[0] == "--help" || args[0] == "-V" ||
                          args[0] == "--version";
  err << "dupe-wbl: unknown argument " << args[firstKnown ? 1 : 0] << "\n" << kUsage << "\n";
  return kDupeBadUsage;
}
