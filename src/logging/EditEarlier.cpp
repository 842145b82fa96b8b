// SPDX-License-Identifier: MIT
// Editing an earlier QSO from the logging screen, and the return to the unfinished entry.
#include "logging/EditEarlier.h"

#include "state/ProgramState.h"
#include "logging/DateFormat.h"
#include "logging/LoggingRedraw.h"
#include "logging/LoggingState.h"
#include "logging/MessageArea.h"
#include "logging/QsoList.h"
#include "logstore/LogStore.h"

void EditEarlierQso() {
  LoggingState& state = Logging();
  LogStore& log = Log();
  if (log.count < 1) return;   // nothing to edit in an empty log
  bool wasEditing = state.editMode;
  if (wasEditing) LeaveEditMode();
  // The unfinished entry's own texts go beside it in buffer 0.
  state.savedStartSet = state.startSet;
  state.savedDateText = state.dateText;
  state.savedTimeOnText = state.timeOnText;
  state.savedTimeOffText = state.timeOffText;
  int chosen = ChooseQsoToEdit();
  if (chosen < 1) {
    RedrawLoggingScreen();
    return;
  }
  SaveMessageArea();
  ReadRecord(RecordNumberFor(chosen));
  LogRecord& entry = log.buffers[kEntryBuffer];
  entry = log.buffers[kWorkBuffer];
  state.editMode = true;
  state.editEntry = chosen;
  state.dateText = FormatLogDate(entry.startTime);
  state.timeOnText = FormatLogTime(entry.startTime);
  state.timeOffText = FormatLogTime(entry.endTime);
  state.serialText = RightTrim(entry.name);
  state.startSet = false;
  Program().autoEntry = false;
  state.fieldNo = 1;
  RedrawLoggingScreen();
}

void LeaveEditMode() {
  LoggingState& state = Logging();
  LogStore& log = Log();
  if (!state.editMode) return;
  log.buffers[kEntryBuffer] = log.buffers[kSpotBuffer];
  Program().autoEntry = state.savedAutoEntry;
  state.editMode = false;
  state.editEntry = 0;
  state.startSet = state.savedStartSet;
  state.dateText = state.savedDateText;
  state.timeOnText = state.savedTimeOnText;
  state.timeOffText = state.savedTimeOffText;
}
