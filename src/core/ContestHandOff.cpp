// SPDX-License-Identifier: MIT
// The contest hand-off: TEMP-WBL tells dupe-wbl which logbook, how many QSOs, whose station
// and which job; dupe-wbl reads the rest from CONTEST.ID and the logbook file.
#include "core/ContestHandOff.h"
#include "core/RunProgram.h"
#include "logstore/LogRecord.h"
#include "logstore/LogStore.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "setup/Config.h"

namespace {

// TEMP-WBL quotes texts without an escape, so a double quote cannot be passed on.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text)
    if (c != '"') out += c;
  return out + "\"";
}

// dupe-wbl runs in the current directory; after the file selector has changed it, the
// logbook is named by the directory it was loaded from.
std::string HandOffLogbookName() {
  const LogStore& log = Log();
  if (log.loadedDirectory.empty() || log.loadedDirectory == platform::CurrentDirectory())
    return log.lastLoadedName;
  return LogFileName("");
}

}  // namespace

std::string HandOffLine(const std::string& logbookName, int count, const std::string& callsign,
                        bool dupeSheet) {
  return Quoted(logbookName) + "," + std::to_string(count) + "," + Quoted(callsign) + "," +
         (dupeSheet ? "-1" : "0") + "\r\n";
}

void ContestHandOff(bool dupeSheet) {
  // log-wbl alone writes the file: a temporary of a rewrite killed part-way is stale.
  platform::RemoveRewriteTemporaries(kHandOffFileName);
  platform::ReplaceFileAtomically(
      kHandOffFileName,
      HandOffLine(HandOffLogbookName(), Log().count, RightTrim(Cfg().callsign), dupeSheet));
  RunProgram(platform::ShellQuote(platform::ExecutableDirectory() + "/dupe-wbl"));
}
