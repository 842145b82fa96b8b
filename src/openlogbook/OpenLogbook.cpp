// SPDX-License-Identifier: MIT
// The logbook prompt: which logbook to use, with the contest, configuration, logbook list
// and custom-title keys, until a logbook is loaded or the loaded one is kept.
#include "openlogbook/OpenLogbook.h"

#include <string>

#include "state/ProgramState.h"
#include "state/Clock.h"
#include "openlogbook/LogbookFrame.h"
#include "logstore/LogStore.h"
#include "openlogbook/OpenSteps.h"
#include "platform/Sound.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/FieldEditor.h"
#include "screen/FileSelector.h"
#include "screen/Video.h"
#include "setup/ContestSettings.h"
#include "setupscreen/ContestSetup.h"
#include "setupscreen/LoadConfig.h"

namespace {

const std::string kPromptTitle = "-- LOAD LOGBOOK ENTRIES FROM DISK --";
const std::string kHintLines[] = {
    "Enter an existing or new log name below, or hit " + kEnterSymbol,
    "to load the file shown.   Hit a Function Key listed",
    "below for other features...",
};
const std::string kNamePrompt = "Enter logbook name: ";
const std::string kTitlePrompt = "name for custom log field: ";
constexpr int kNameRow = 14;
constexpr int kNameCol = 48;
constexpr int kTitleWidth = 10;

enum class Action { TryOpen, Escape, Contest, Configure, ListLogbooks, RenameField, Redraw };

// Lives through the whole prompt loop. TryName sets readError or has refusal filled in, and the
// next DrawPrompt shows them once and clears them.
struct PromptState {
  std::string defaultName;
  bool readError = false;
  std::string refusal;   // why the last name was refused, shown as the read error is
};

void DrawPrompt(PromptState& st) {
  const ScreenAttributes& a = Attrs();
  Clock().boxOn = false;
  LogbookFrame(true);
  DrawBox(9, 71, 5, 16, 3, a.highlight, a.highlight, 0);
  PrintAt(kPromptTitle, 7, 23, a.highlight);
  if (st.readError || !st.refusal.empty()) {
    platform::Tone(750, 1);
    PrintAt(st.readError ? "Error Reading File " + Program().logbookName + "..." : st.refusal, 13,
            28, a.highlight);
    st.readError = false;
    st.refusal.clear();
    // Without this a name given by the caller or the list would be tried again on every pass after
    // it failed; now AskName opens the editor.
    Program().nameGiven = false;
  } else if (!Program().nameGiven) {
    // The default name can change between passes, so the title shown beside F4 is read again for
    // it.
    Log().customTitle = ReadCustomTitle(st.defaultName);
  }
  for (int i = 0; i < 3; ++i) PrintAt(kHintLines[i], 9 + i, 14, a.highlight);
  DrawBox(3, 37, 19, 24, 1, a.normal, a.normal, 0);
  PrintAt("<F1> = CONTEST", 20, 5, a.normal);
  PrintAt("<F2> = CONFIGURATION", 21, 5, a.normal);
  PrintAt("<F3> = SHOW AVAILABLE LOGBOOKS", 22, 5, a.normal);
  PrintAt("<F4> = RENAME " + Log().customTitle + " FIELD", 23, 5, a.normal);
  PrintAt("\xB5 Memory enough for" + SignedNumberText(FreeQsoRoom()) + " more QSOs \xC6", 25, 40,
          a.normal);
  // The prompt text is 20 characters long, so from column 28 the name begins in column 48,
  // kNameCol, exactly where AskName puts the editor.
  PrintAt(kNamePrompt + st.defaultName + std::string(12, ' '), kNameRow, 28, a.highlight);
}

// Edits the name (unless it was given) and tells what the edit's ending asks for.
Action AskName(const PromptState& st) {
  if (Program().nameGiven) return Action::TryOpen;
  FieldEditorState& editor = Editor();
  editor.FieldNo = 0;
  editor.upperCase = true;
  // The added blanks leave room to type a name longer than the default.
  std::string text = st.defaultName + std::string(12, ' ');
  int col = kNameCol;
  EditField(kNameRow, col, text);
  Program().logbookName = text;
  const int code = editor.FieldNo;
  if (code >= -1 && code <= 1) return Action::TryOpen;
  switch (code) {
    case kNavEsc: return Action::Escape;
    case kNavF1: return Action::Contest;
    // Each further function key is 100 lower than the one before: F2 is kNavF1 - 100 and F4 is
    // kNavF1 - 300.
    case kNavF1 - 100: return Action::Configure;
    case kNavF1 - 200: return Action::ListLogbooks;
    case kNavF1 - 300: return Action::RenameField;
    // The default name is not changed here, so the redraw drops what was typed.
    default: return Action::Redraw;
  }
}

void RenameCustomField(const PromptState& st) {
  const ScreenAttributes& a = Attrs();
  PrintAt(kTitlePrompt + std::string(kTitleWidth, ' '), kNameRow, 34, a.highlight);
  Editor().upperCase = true;
  std::string title = FitField(Log().customTitle, kTitleWidth);
  int col = 61;
  Editor().FieldNo = 0;
  EditField(kNameRow, col, title);
  Log().customTitle = title;
  // Saved under the default name, not the text last typed, because DrawPrompt reads the title back
  // from that name.
  WriteCustomTitle(st.defaultName, title);
}

// Tries the name now in Program().logbookName; true once a logbook is loaded.
bool TryName(PromptState& st) {
  // A blank name, or one whose file name part is empty ("NEWDIR\"), opens nothing.
  if (RightTrim(Program().logbookName).find_first_not_of(' ') == std::string::npos ||
      SplitLogbookName(Program().logbookName).file == ".LOG") {
    // Not an error: the prompt comes back without tone or message, and the name is asked for
    // again.
    Program().nameGiven = false;
    return false;
  }
  switch (TryOpenName(st.refusal)) {
    case OpenResult::Loaded:
      st.defaultName = Log().lastLoadedName;
      return true;
    case OpenResult::Prompt:
      // The user confirms the same name again at the prompt, so it stays there.
      st.defaultName = RightTrim(Program().logbookName);
      Program().nameGiven = false;
      return false;
    case OpenResult::ReadError:
      st.readError = true;
      // Only the default goes back to the loaded logbook; Program().logbookName keeps the failed
      // name, which DrawPrompt puts in the error line.
      if (!Log().lastLoadedName.empty()) st.defaultName = Log().lastLoadedName;
      return false;
    case OpenResult::Refused:
      // The reason is already in st.refusal, which TryOpenName filled.
      if (!Log().lastLoadedName.empty()) st.defaultName = Log().lastLoadedName;
      return false;
  }
  return false;
}

// Leaves the prompt keeping the logbook loaded before.
int KeepLoaded() {
  // Editing at the prompt overwrote the name, and the title may belong to another logbook, so both
  // are put back to the loaded one.
  Program().logbookName = Log().lastLoadedName;
  Log().customTitle = ReadCustomTitle(LogFileName(""));
  return Log().count;
}

}  // namespace

std::string SignedNumberText(long long n) {
  // A negative number brings its own sign: 5 gives " 5" and -5 gives "-5". Callers therefore put
  // no blank before it.
  return (n < 0 ? "" : " ") + std::to_string(n);
}

// Each pass draws the prompt, gets one action and carries it out. The loop ends only when TryName
// loads a logbook or KeepLoaded returns to the earlier one; everything else draws the prompt
// again.
int OpenOrLoad(bool nameGiven) {
  Program().nameGiven = nameGiven;
  PromptState st;
  st.defaultName = DefaultLogbookName();
  Clock().displayMode = kClockLoading;
  for (;;) {
    DrawPrompt(st);
    switch (AskName(st)) {
      case Action::TryOpen:
        if (TryName(st)) {
          // Must follow the load, since the number offered is the new logbook's count plus one:
          // 120 entries offer 121.
          AskSerialNumber();
          return Log().count;
        }
        break;
      case Action::Escape:
        // With no entries loaded, or in contest mode, Esc only redraws the prompt. F1 turns
        // contest mode on, so after it a logbook has to be loaded.
        if (Log().count > 0 && !Program().contestMode) return KeepLoaded();
        break;
      case Action::Contest:
        Program().contestMode = true;
        ContestSetup();
        st.defaultName = RightTrim(Contest().logbookName);
        break;
      case Action::Configure:
        LoadConfig(false);
        // With entries loaded, F2 leaves the prompt after the configuration; otherwise a logbook
        // is still needed and the loop goes on.
        if (Log().count > 0) return KeepLoaded();
        break;
      case Action::ListLogbooks: {
        std::string chosen = st.defaultName;
        SelectFile("*.LOG", true, chosen, "Logbook");
        // An ending code of 100 or more takes no file and goes back to the prompt.
        if (Editor().FieldNo < 100) {
          Program().logbookName = chosen;
          Program().nameGiven = true;
          // The full frame clears the file list from the screen before TryName draws its questions
          // or the load screen.
          LogbookFrame(true);
          if (TryName(st)) {
            AskSerialNumber();
            return Log().count;
          }
        }
        break;
      }
      case Action::RenameField:
        RenameCustomField(st);
        break;
      case Action::Redraw:
        break;
    }
  }
}
