// SPDX-License-Identifier: MIT
// The UTC clock and the clock refresh between input polls: the clock on the current screen
// and, on the logging screen in contest mode, the band, the time since the last QSO and the
// rate.
#include "logging/ClockRefresh.h"
#include "logging/LoggingHooks.h"

#include <algorithm>
#include <cmath>
#include "state/ProgramState.h"
#include "logstore/Bands.h"
#include "state/Clock.h"
#include "logging/LoggingState.h"
#include "logstore/DateTime.h"
#include "logstore/LogStore.h"
#include "packet/TncMonitor.h"
#include "platform/Clock.h"
#include "radio/RadioLink.h"
#include "radio/RadioPanel.h"
#include "radio/RadioState.h"
#include "screen/Video.h"
#include "setup/Config.h"

namespace {

constexpr const char* kLongClockPattern = "ddd mmm dd  hh:mm:ss  yyyy";
constexpr int kLongClockRow = 2;
constexpr int kLongClockCol = 52;
constexpr int kBandRow = 16;
constexpr int kBandCol = 9;
constexpr int kSinceRow = 17;
constexpr int kSinceCol = 19;
constexpr int kRateRow = 18;
constexpr int kRateCol = 20;
constexpr int kRadioStatusCol = 61;
constexpr int kClockBoxRow = 24;
constexpr int kClockBoxCol = 71;

void ShowContestFigures() {
  LogRecord& entry = Log().buffers[kEntryBuffer];
  char band = 'Z';
  std::string modeClass;
  ClassifyBand(entry.frequency, entry.mode, band, modeClass);
  PrintAt(BandMetres(band) + " Meter " + modeClass, kBandRow, kBandCol, 0);
  double since = LocalNowDateTime() - Program().lastQsoTime;
  if (since < 0) since = 0;   // a clock set back shows no time rather than a wrapped one
  PrintAt(FormatDateTime(since, "h:mm:ss") + " ", kSinceRow, kSinceCol, 0);
  std::string rate = Logging().rateText;
  if (rate.size() < 4) rate.resize(4, ' ');
  PrintAt(rate + "/hr", kRateRow, kRateCol, 0);
}

void ShowRadioStatus() {
  RadioPoll();
  const RadioState& radio = Radio();
  PrintAt("Freq.: " + radio.frequencyText + "  ", 21, kRadioStatusCol, 0);
  PrintAt("VFO..: " + radio.vfoText, 22, kRadioStatusCol, 0);
  PrintAt("MODE.: " + radio.modeName + " ", 23, kRadioStatusCol, 0);
}

// The idle wait sleeps until the refresh is due again, a second after the last one (a
// millisecond later, so the counter has surely moved on); never longer than a second, which
// also covers a clock set back.
void AskForNextRefresh(double lastRefresh) {
  const double left = lastRefresh + 1.0 - platform::SecondsSinceMidnight();
  const double ms = std::ceil(left * 1000.0) + 1.0;
  platform::IdleWakeWithin(static_cast<int>(std::clamp(ms, 1.0, 1000.0)));
}

}  // namespace

double LocalNowDateTime() {
  platform::LocalDateTime now = platform::LocalNow();
  return DateSerial(now.year, now.month, now.day) + TimeSerial(now.hour, now.minute, now.second);
}

double UtcNow() { return LocalNowDateTime() + Cfg().utcOffsetDays; }

void ClockRefresh() {
  ClockState& clock = Clock();
  if (Program().idleSavePoint && LoggingHook().idleSaveWork) LoggingHook().idleSaveWork();
  // The counter is single precision; the absolute difference keeps the refresh going when
  // it falls back to 0 at midnight.
  float now = static_cast<float>(platform::SecondsSinceMidnight());
  if (std::fabs(now - static_cast<float>(clock.lastRefresh)) < 1.0f) {
    AskForNextRefresh(clock.lastRefresh);
    return;
  }
  clock.lastRefresh = now;
  AskForNextRefresh(now);
  double utc = UtcNow();
  switch (clock.displayMode) {
    case kClockLogging:
      PrintAt(FormatDateTime(utc, kLongClockPattern), kLongClockRow, kLongClockCol, 0);
      if (Cfg().tncPresent) TncMonitor();
      if (Program().contestMode) ShowContestFigures();
      if (Radio().enabled) {
        RadioPoll();
        DrawRadioPanel();
      }
      break;
    case kClockRadio:
      ShowRadioStatus();
      break;
    default:
      if (clock.boxOn) PrintAt(FormatDateTime(utc, "hh:mm:ss"), kClockBoxRow, kClockBoxCol, 0);
      break;
  }
}
