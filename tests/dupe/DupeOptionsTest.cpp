// SPDX-License-Identifier: MIT
// dupe-wbl's command line: the two options answer, --merge names the other positions'
// logbooks, anything else is refused with the usage.
#include <gtest/gtest.h>

#include <sstream>
#include "dupe/DupeOptions.h"

namespace {

TEST(DupeOptionsTest, OptionsAnswerOrRefuse) {
  // The status tells the caller what to do: -1 means go on with the job, 0 that an option was
  // answered, 2 that the arguments were refused.
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* out;   // the start of standard output
    const char* err;   // the start of standard error
  };
  // An extra argument after --help is refused and no help is printed. A logbook name by itself is
  // refused as well, as names are taken only after --merge.
  const Case cases[] = {
      {{}, -1, "", ""},
      {{"--help"}, 0, "usage: dupe-wbl [--help | --version | --merge LOGBOOK.LOG...]\n\nThe contest module", ""},
      {{"-h"}, 0, "usage: dupe-wbl [--help | --version | --merge LOGBOOK.LOG...]\n", ""},
      {{"--version"}, 0, "dupe-wbl (LOG-WBL for Linux) 4.06\n", ""},
      {{"-V"}, 0, "dupe-wbl (LOG-WBL for Linux) 4.06\n", ""},
      {{"--frobnicate"}, 2, "",
       "dupe-wbl: unknown argument --frobnicate\nusage: dupe-wbl [--help | --version | --merge LOGBOOK.LOG...]\n"},
      {{"CONTEST1"}, 2, "", "dupe-wbl: unknown argument CONTEST1\n"},
      {{"--help", "x"}, 2, "", "dupe-wbl: unknown argument x\n"},
      {{"--merge"}, 2, "", "dupe-wbl: --merge needs the logbooks of the other positions\n"},
      {{"--merge", "B.LOG", "C.LOG"}, -1, "", ""},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    std::ostringstream err;
    const std::string shown = c.args.empty() ? "(none)" : c.args[0];
    std::vector<std::string> merge;
    EXPECT_EQ(RunDupeOptions(c.args, out, err, merge), c.status) << shown;
    // When the job goes on, the list must hold every argument after --merge in the order given.
    if (c.status == -1 && !c.args.empty())
      EXPECT_EQ(merge, std::vector<std::string>(c.args.begin() + 1, c.args.end()));
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // output begins with the expected text.
    EXPECT_EQ(out.str().rfind(c.out, 0), 0u) << shown << ": " << out.str();
    EXPECT_EQ(err.str().rfind(c.err, 0), 0u) << shown << ": " << err.str();
    // An empty expected text would match the start of any output, so here the stream must really
    // be empty. A refusal thus leaves standard output untouched, and an answer leaves standard
    // error so.
    if (!*c.out) EXPECT_EQ(out.str(), "") << shown;
    if (!*c.err) EXPECT_EQ(err.str(), "") << shown;
  }
}

}  // namespace
