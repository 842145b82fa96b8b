// SPDX-License-Identifier: MIT
// The partial-call check of contest mode: the "Possibles:" box over the logging screen.
#include "logging/PartialCallCheck.h"

#include <algorithm>

#include <vector>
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

}  // namespace

void PartialCallCheck() {
  LogStore& log = Log();
  DrawBox(35, 49, 2, 17, 3, Attrs().normal, Attrs().normal, 0);
  PrintAt("Possibles:", 2, kPossiblesCol, 0);
  std::string pattern = RightTrim(log.buffers[kEntryBuffer].callsign);
  std::vector<int> found = PartialCallMatches(log.index, log.count, pattern, kPossiblesLimit);
  int row = kPossiblesFirstRow;
  std::vector<std::string> calls;
  for (int n : found) calls.push_back(log.index[n].callsign);
  // Then the calls only the other positions of the group have logged.
  for (const std::string& call : GroupPartialMatches(pattern, kPossiblesLimit)) {
    if (calls.size() >= static_cast<size_t>(kPossiblesLimit)) break;
    if (std::find(calls.begin(), calls.end(), call) == calls.end()) calls.push_back(call);
  }
  for (const std::string& call : calls) PrintAt(call, row++, kPossiblesCol, 0);
  // A terminal sends Alt only with a key; that key called the list and must not also
  // answer its prompt.
  platform::KeyEvent key;
  if (platform::KeyPeek(key) && (key.shift & platform::kShiftAlt)) platform::KeyRead(key);
  HitAnyKey(17, 36);
}
