// SPDX-License-Identifier: MIT
// Logbook name rules: default name, extension, directory split, the existence check.
#include "logstore/LogbookName.h"

#include <algorithm>

#include "state/ProgramState.h"
#include "logstore/LogRecord.h"
#include "logstore/LogStore.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "setup/Config.h"
#include "setup/ContestSettings.h"

namespace {

// A separator at 1-based position 3 or earlier belongs to a drive ("C:\") and splits nothing.
constexpr size_t kFirstSplitIndex = 3;


}  // namespace

// Only years below 1000 need the padding: 987 gives "0987LOG".
std::string YearlyLogbookName(int year) {
  std::string digits = std::to_string(year);
  if (digits.size() < 4) digits = std::string(4 - digits.size(), '0') + digits;
  return digits + "LOG";
}

// A name in Program().logbookName only opens the second case; the name returned there is the last
// loaded one if there is one. The configured name counts as blank when nothing but spaces is left
// of it.
std::string DefaultLogbookName() {
  if (Program().contestMode) return RightTrim(Contest().logbookName);
  if (!Program().logbookName.empty())
    return Log().lastLoadedName.empty() ? Program().logbookName : Log().lastLoadedName;
  std::string configured = RightTrim(Cfg().logbookName);
  if (configured.find_first_not_of(' ') == std::string::npos)
    return YearlyLogbookName(platform::LocalNow().year);
  return configured;
}

// The search starts after the last separator, so a dot in a directory name is kept. The first dot
// found cuts: "A.B.C" becomes "A".
std::string DropExtension(const std::string& name) {
  size_t last = name.find_last_of("\\/");
  size_t start = last == std::string::npos ? 0 : last + 1;
  size_t dot = name.find('.', start);
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// "C:\LOGS\MY LOG.TXT" gives directory "C:\LOGS", file "MYLOG.LOG" and logbookName
// "C:\LOGS\MYLOG". Blanks go from the file part only; the directory keeps its own. In "C:\X" the
// separator has index 2, so the whole text stays in file.
LogbookPath SplitLogbookName(const std::string& name) {
  std::string full = DropExtension(name) + ".LOG";
  LogbookPath path;
  size_t last = full.find_last_of("\\/");
  std::string file = full;
  if (last != std::string::npos && last >= kFirstSplitIndex) {
    path.directory = full.substr(0, last);
    path.separator = full[last];
    file = full.substr(last + 1);
  }
  file.erase(std::remove(file.begin(), file.end(), ' '), file.end());
  path.file = file;
  // The file always ends in the ".LOG" added above, so taking off four characters cannot
  // underflow.
  std::string base = file.substr(0, file.size() - 4);
  path.logbookName = path.directory.empty() ? base : path.directory + path.separator + base;
  return path;
}

// The directory is checked first, so that TryOpenName can offer to create a directory (2) or a
// file (1).
int CheckLogbookPath(const LogbookPath& path) {
  try {
    if (!path.directory.empty()) {
      platform::PathKind dir = platform::PathKindOf(path.directory);
      if (dir == platform::PathKind::Missing) return 2;
      if (dir != platform::PathKind::Directory) return platform::kErrPathNotFound;
    }
    switch (platform::PathKindOf(path.FullName())) {
      case platform::PathKind::File: return 0;
      case platform::PathKind::Missing: return 1;
      default: return platform::kErrPathFileAccess;
    }
  } catch (const platform::ProgramError& e) {
    return e.number;
  } catch (...) {
    return platform::kErrDeviceIo;
  }
}
