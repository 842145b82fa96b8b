// SPDX-License-Identifier: MIT
// The partial-call check of contest mode: the "Possibles:" box over the logging screen.
#include "logging/PartialCallCheck.h"

#include <algorithm>

#include <vector>
#include "dxdata/MasterScp.h"
#include "logging/DupeCheck.h"
#include "logstore/GroupLog.h"
#include "logstore/LogStore.h"
#include "platform/Keyboard.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/Video.h"

namespace {

constexpr int kPossiblesLimit = 14;
constexpr int kPossiblesFirstRow = 3;
constexpr int kPossiblesCol = 37;
constexpr int kScpMarkCol = 36;
constexpr size_t kScpShortestPattern = 2;   // one character would match most of the list
const char* const kScpMark = "\xFA";       // a known call, not in the log

}  // namespace

void PartialCallCheck() {
  LogStore& log = Log();
  DrawBox(35, 49, 2, 17, 3, Attrs().normal, Attrs().normal, 0);
  PrintAt("Possibles:", 2, kPossiblesCol, 0);
  std::string pattern = RightTrim(log.buffers[kEntryBuffer].callsign);
  std::vector<int> found = PartialCallMatches(log.index, log.count, pattern, kPossiblesLimit);
  int row = kPossiblesFirstRow;
  std::vector<std::string> shown;
  for (int n : found) {
    PrintAt(log.index[n].callsign, row++, kPossiblesCol, 0);
    shown.push_back(RightTrim(std::string(log.index[n].callsign)));
  }
  // Then the calls only the other positions of the group have logged.
  for (const std::string& call : GroupPartialMatches(pattern, kPossiblesLimit)) {
    if (shown.size() >= static_cast<size_t>(kPossiblesLimit)) break;
    const std::string trimmed = RightTrim(call);
    if (std::find(shown.begin(), shown.end(), trimmed) != shown.end()) continue;
    PrintAt(call, row++, kPossiblesCol, 0);
    shown.push_back(trimmed);
  }
  // Then the known calls of MASTER.SCP, each marked, in the rows left.
  const size_t left = kPossiblesLimit - shown.size();
  if (left > 0 && pattern.size() >= kScpShortestPattern) {
    for (const std::string& call : ScpMatches(MasterScpInUse(), pattern, left, shown)) {
      PrintAt(kScpMark, row, kScpMarkCol, 0);
      PrintAt(call.substr(0, kCallsign.width), row++, kPossiblesCol, 0);
    }
  }
  // A terminal sends Alt only with a key; that key called the list and must not also
  // answer its prompt.
  platform::KeyEvent key;
  if (platform::KeyPeek(key) && (key.shift & platform::kShiftAlt)) platform::KeyRead(key);
  HitAnyKey(17, 36);
}
