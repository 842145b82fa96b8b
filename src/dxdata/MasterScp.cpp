// SPDX-License-Identifier: MIT
// MASTER.SCP held as one text of calls between line ends, so a look-up is one substring
// search that stops at the first calls it needs.
#include "dxdata/MasterScp.h"

#include <algorithm>
#include <string_view>
#include "logstore/LogRecord.h"
#include "platform/Files.h"
#include "platform/Process.h"

namespace {

const std::string kScpFileName = "MASTER.SCP";
const std::string kDebianScp = "/usr/share/hamradio-files/MASTER.SCP";

}  // namespace

MasterScpState& MasterScp() {
  static MasterScpState scp;
  return scp;
}

void BuildMasterScp(const std::string& bytes, MasterScpState& scp) {
  scp = MasterScpState();
  scp.tried = true;
  // The leading line end gives the first call a line end on both sides, so ScpMatches can cut out
  // any call without special cases.
  scp.calls = "\n";
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    // A last line without a line end still counts.
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string call = UpperCase(Trim(line));
    start = end + 1;
    // A call holds no blanks or separators; anything else on a line is no call.
    if (call.empty() || call[0] == '#' || call.find_first_of(" \t\r\n") != std::string::npos) continue;
    scp.calls += call + "\n";
    ++scp.count;
  }
}

void LoadMasterScp() {
  std::string path = platform::DataFilePath(kScpFileName);
  // Tried only when no data path was found; a found file that cannot be read leaves the list
  // empty.
  if (path.empty() && platform::PathKindOf(kDebianScp) == platform::PathKind::File) path = kDebianScp;
  std::string bytes;
  if (path.empty() || !platform::ReadWholeFile(path, bytes)) {
    MasterScp() = MasterScpState();
    // Marks the failure too, or MasterScpInUse would try the disk again at each look-up.
    MasterScp().tried = true;
    return;
  }
  BuildMasterScp(bytes, MasterScp());
}

const MasterScpState& MasterScpInUse() {
  if (!MasterScp().tried) LoadMasterScp();
  return MasterScp();
}

// The pattern must be upper case already, as the stored calls are; skipped calls do not count
// towards the limit.
std::vector<std::string> ScpMatches(const MasterScpState& scp, const std::string& pattern,
                                    size_t limit, const std::vector<std::string>& skip) {
  std::vector<std::string> found;
  // A line end in the pattern could match across two calls.
  if (pattern.empty() || pattern.find('\n') != std::string::npos) return found;
  const std::string_view calls(scp.calls);
  size_t at = calls.find(pattern);
  while (at != std::string_view::npos && found.size() < limit) {
    // With "\nK1AB\nK1ABC\n" and "1AB", at is 2, begin 1 and end 5, giving K1AB.
    const size_t begin = calls.rfind('\n', at) + 1;
    const size_t end = calls.find('\n', at);
    const std::string call(calls.substr(begin, end - begin));
    if (std::find(skip.begin(), skip.end(), call) == skip.end()) found.push_back(call);
    // Going on from the call's end lists a call once even if it holds the pattern twice.
    at = calls.find(pattern, end);
  }
  return found;
}
