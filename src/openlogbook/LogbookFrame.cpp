// SPDX-License-Identifier: MIT
// The logbook frame: the title line, the entry-count line with the last entry, the bottom
// rule, the clock box and the contest-mode mark.
#include "openlogbook/LogbookFrame.h"

#include <string>

#include "state/ProgramState.h"
#include "state/Clock.h"
#include "logstore/LogStore.h"
#include "openlogbook/OpenSteps.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Mouse.h"
#include "screen/Video.h"
#include "setup/Config.h"
#include "setupscreen/LoadConfig.h"

namespace {

const std::string kEntriesText = "Entries In Log =";
const std::string kLastEntryText = "Last Entry = ";
const std::string kTitleTail = " Amateur Radio Logbook ";
const std::string kContestMark = "\xB1 CONTEST MODE \xB1";
const std::string kBottomRule(80, '\xCD');

// Clears the whole screen, so it has to run before LogbookFrame prints the title, the clock box
// and the contest mark.
void DrawCountLine() {
  const ScreenAttributes& a = Attrs();
  ClearScreen(a.normal);
  DrawBox(1, 80, 1, 3, 3, a.normal, a.normal, 0);
  ShowEntryCount();
  PrintAt(kBottomRule, 25, 1, a.normal);
}

}  // namespace

void ShowEntryCount() {
  const ScreenAttributes& a = Attrs();
  const LogStore& log = Log();
  PrintAt(kEntriesText + SignedNumberText(log.count), 2, 3, a.normal);
  // Index entries are numbered from 1 like the records, so the last entry is index[count]; the
  // size check keeps that read inside the vector.
  if (log.count > 0 && log.count < static_cast<int>(log.index.size())) {
    std::string call = RightTrim(log.index[log.count].callsign);
    // The text is set flush right: a 5-character callsign starts it in column 61, a 12-character
    // one in column 54, and both end in column 78. The blanks first wipe what a longer callsign
    // left there.
    PrintAt(std::string(kLastEntryText.size() + 12, ' '), 2, 54, a.normal);
    PrintAt(kLastEntryText + call, 2, 66 - static_cast<int>(call.size()), a.normal);
  }
}

void LogbookFrame(bool full) {
  ComputeScreenAttributes();
  MouseHide();
  const ScreenAttributes& a = Attrs();
  if (full) DrawCountLine();
  std::string title = " " + RightTrim(Cfg().callsign) + kTitleTail;
  PrintAt(title, 1, 41 - static_cast<int>(title.size()) / 2, a.highlight);
  // The box's lower edge and the contest mark share row 25 with the bottom rule, so they are drawn
  // after it.
  if (Clock().boxOn) DrawBox(68, 80, 23, 25, 2, a.normal, a.normal, 0);
  if (Program().contestMode) PrintAt(kContestMark, 25, 3, a.highlight);
}
