// SPDX-License-Identifier: MIT
// The radio panel in the right half of the logging screen, and in automatic entry the radio's
// frequency and mode copied into the entry with the status word beside them.
#include "radio/RadioPanel.h"

#include "state/ProgramState.h"
#include "logstore/LogRecord.h"
#include "logstore/LogStore.h"
#include "radio/RadioState.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Video.h"

namespace {

constexpr int kKeyCol = 52;
constexpr int kTitleCentre = 66;
constexpr int kFrequencyWidth = 9;
constexpr int kModeWidth = 4;
constexpr const char* kStaleMark = "OLD";
constexpr int kStaleCol = 77;

std::string Fit(const std::string& text, size_t width) {
  std::string out = text.substr(0, std::min(text.size(), width));
  out.resize(width, ' ');
  return out;
}

void DrawFrameLines() {
  const ScreenAttributes& a = Attrs();
  const RadioState& radio = Radio();
  PrintAt("\xB3", 11, 50, a.normal);
  PrintAt("\xB3", 11, 80, a.normal);
  PrintAt(" <Ctl> = Additional Commands ", 11, 51, a.highlight);
  FillBar(51, 79, 12, 18);
  PrintAt(kTitleRule, 12, 50, a.normal);
  std::string title = " " + radio.name + " CONTROLS ";
  PrintAt(title, 12, kTitleCentre - static_cast<int>(title.size()) / 2, 0);
  PrintAt("<F8>  = A/B VFO Switch", 16, kKeyCol, 0);
  PrintAt("<F9>  = Select Radio MODE", 17, kKeyCol, 0);
  PrintAt("<F10> = Local Memories", 18, kKeyCol, 0);
}

}  // namespace

void DrawRadioPanel() {
  RadioState& radio = Radio();
  const ScreenAttributes& a = Attrs();
  if (radio.panelDue) DrawFrameLines();
  if (radio.vfoLines) {
    PrintAt("<PgUp/PgDn> = Tune " + radio.vfoText, 13, kKeyCol, 0);
    // The rig's reading is some seconds old: what the panel and the entry show may be too.
    PrintAt(radio.stale ? kStaleMark : "   ", 13, kStaleCol, radio.stale ? a.blinkHighlight : 0);
    PrintAt("<F6>  = VFO A" + kArrow + radio.vfoAText + " ", 14, kKeyCol, a.highlight);
    PrintAt("<F7>  = VFO B" + kArrow + radio.vfoBText + " ", 15, kKeyCol, a.highlight);
    radio.panelDue = false;
  }
  if (!Program().autoEntry) return;
  LogRecord& entry = Log().buffers[kEntryBuffer];
  entry.frequency = Fit(radio.frequencyText, kFrequencyWidth);
  entry.mode = Fit(radio.modeName, kModeWidth);
  PrintAt(entry.frequency, 12, 15, a.normal);
  PrintAt(entry.mode, 13, 10, a.normal);
  if (radio.onAirCount > 0) {
    PrintAt(" ", 12, 26, a.normal);
    PrintAt("ON AIR", 12, 27, a.blinkNormal);
  } else if (!radio.splitDigit.empty() && radio.splitDigit[0] >= '1' && radio.splitDigit[0] <= '9') {
    PrintAt(" SPLIT ", 12, 26, a.normal);
  } else {
    PrintAt(Fit(" " + radio.vfoText + " ", 7), 12, 26, a.normal);
  }
}
