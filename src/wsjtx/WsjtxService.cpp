// SPDX-License-Identifier: MIT
// Saving the QSOs the WSJT-X link received and following its Status on the logging screen.
#include "wsjtx/WsjtxService.h"

#include "adif/AdifFields.h"
#include "adif/AdifReader.h"
#include "adif/AdifWriter.h"
#include "state/ProgramState.h"
#include "logging/LoggingFrame.h"
#include "logging/LoggingRedraw.h"
#include "logging/LoggingState.h"
#include "logstore/LogStore.h"
#include "openlogbook/LogbookFrame.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "screen/Video.h"
#include "platform/Errors.h"
#include "screen/Attributes.h"
#include "setup/Config.h"
#include "wsjtx/WsjtxLink.h"
#include "wsjtx/WsjtxSave.h"

namespace {

constexpr int kRetryMs = 5000;           // a QSO that could not be saved is tried again after
constexpr int kMostSavesPerPass = 20;    // keys stay answered during a burst
constexpr int kLoggingMessageRow = 20;
constexpr int kMenuMessageRow = 23;
constexpr int kFrequencyRow = 12;
constexpr int kFrequencyCol = 15;
constexpr int kModeRow = 13;
constexpr int kModeCol = 10;

struct ServiceState {
  int64_t retryAt = 0;         // monotonic ms; 0 = no failure waiting
  std::string givenFrequency;  // what the last Status put into the entry
  std::string givenMode;
};

ServiceState& Service() {
  static ServiceState state;
  return state;
}

void ShowText(const std::string& text) {
  if (Program().screen == CurrentScreen::Logging) {
    PrintAt(FitField(text, 78), kLoggingMessageRow, 2, Attrs().highlight);
  } else if (Program().screen == CurrentScreen::MainMenu) {
    PrintAt(FitField(text, 64), kMenuMessageRow, 3, Attrs().normal);   // left of the clock box
  }
}

std::string DialFrequency(uint64_t hertz) { return LogFrequency(MegahertzText(hertz)); }

void ShowEntryRadioFields(LogRecord& entry, const std::string& frequency, const std::string& mode) {
  entry.frequency = FitField(frequency, 9);
  entry.mode = FitField(mode, 4);
  PrintAt(entry.frequency, kFrequencyRow, kFrequencyCol, Attrs().normal);
  PrintAt(entry.mode, kModeRow, kModeCol, Attrs().normal);
}

// In automatic entry without a radio port WSJT-X's dial frequency and mode take the radio's
// place in the entry; its Close takes them away again.
void FollowStatus() {
  WsjtxStatus status;
  bool closed = false;
  if (!WsjtxTakeStatus(status, closed)) return;
  if (Program().screen != CurrentScreen::Logging || !Program().autoEntry || Cfg().radioPresent) return;
  ServiceState& service = Service();
  LogRecord& entry = Log().buffers[kEntryBuffer];
  if (closed) {
    if (RightTrim(entry.frequency) == service.givenFrequency && RightTrim(entry.mode) == service.givenMode)
      ShowEntryRadioFields(entry, "", "");
    service.givenFrequency.clear();
    service.givenMode.clear();
    return;
  }
  service.givenFrequency = RightTrim(DialFrequency(status.dialHz));
  service.givenMode = RightTrim(LogModeOf(status.mode, ""));
  ShowEntryRadioFields(entry, service.givenFrequency, service.givenMode);
}

// The count on the logging screen's save key and its last-station box, or the main menu's
// entry-count line, follow the save.
void ShowSaved() {
  if (Program().screen == CurrentScreen::MainMenu) ShowEntryCount();
  if (Program().screen != CurrentScreen::Logging) return;
  const LoggingState& state = Logging();
  ShowSaveKeyLine(state.editMode ? state.editEntry : Log().count + 1);
  DrawLastStation();
}

void SaveWaiting() {
  ServiceState& service = Service();
  if (service.retryAt != 0 && platform::MonotonicMs() < service.retryAt) return;
  service.retryAt = 0;
  WsjtxMessage message;
  for (int saved = 0; WsjtxPeekQso(message); ++saved) {
    if (saved == kMostSavesPerPass) {
      platform::IdleWakeWithin(0);
      return;
    }
    const WsjtxSaveOutcome outcome = SaveWsjtxQso(message);
    if (outcome.result == WsjtxSaveResult::Waiting) {
      const size_t waiting = WsjtxWaitingQsos();
      ShowText(outcome.text + " (" + std::to_string(waiting) + (waiting == 1 ? " QSO" : " QSOs") + " waiting)");
      service.retryAt = platform::MonotonicMs() + kRetryMs;
      platform::IdleWakeWithin(kRetryMs);
      return;
    }
    WsjtxPopQso();
    if (outcome.result == WsjtxSaveResult::Saved) ShowSaved();
    ShowText(outcome.text);
  }
}

}  // namespace

void ServiceWsjtx() {
  if (!WsjtxRunning()) return;
  FollowStatus();
  SaveWaiting();
}

int KeepWaitingWsjtxQsos(const std::string& fileName) {
  std::string text;
  int kept = 0;
  WsjtxMessage message;
  while (WsjtxPeekQso(message)) {
    WsjtxPopQso();
    AdifRecord record;
    std::string why;
    if (!WsjtxAdifRecord(message, record, why)) continue;
    for (const auto& [name, value] : record.fields) text += AdifField(name, value) + " ";
    text += "<EOR>\n";
    ++kept;
  }
  if (kept == 0) return 0;
  std::string old;
  if (platform::ReadWholeFile(fileName, old)) text = old + text;
  else text = "QSOs logged in WSJT-X or JTDX that were not saved in the logbook\n<EOH>\n" + text;
  try {
    platform::ReplaceFileAtomically(fileName, text);
  } catch (const platform::ProgramError&) {
    return 0;
  }
  return kept;
}
