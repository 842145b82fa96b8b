// SPDX-License-Identifier: MIT
// Tuning with PgUp and PgDn: 10 Hz steps, 100 Hz steps once a burst of keys reaches a 100 Hz
// boundary, 1 kHz steps after six of those on a 1 kHz boundary; computed in single precision.
#include <cstdio>
#include "state/ProgramState.h"
#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "radio/RadioLink.h"
#include "radio/RadioPanel.h"
#include "radio/RadioState.h"
#include "screen/Attributes.h"
#include "screen/Video.h"

namespace {

constexpr float kStep10Hz = 0.00001f;
constexpr float kStep100Hz = 0.0001f;
constexpr float kStep1kHz = 0.001f;
constexpr int64_t kBurstGapMs = 750;
constexpr int kBurstFor1kHz = 5;   // above this many 100 Hz steps

// What STR$ gives for a single: at most 7 significant digits, no leading blank.
std::string SingleText(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
  std::string text = buf;
  if (text.find('.') == std::string::npos) text += ".";
  return text;
}

void ChooseStep(RadioState& radio, const std::string& hz) {
  int64_t now = platform::MonotonicMs();
  if (radio.tuneStep == 0 || now - radio.lastTuneMs > kBurstGapMs) {
    radio.tuneStep = kStep10Hz;
    radio.burstCount = 0;
  } else if (hz.size() == 2 && hz[1] == '0') {
    radio.tuneStep = kStep100Hz;
    ++radio.burstCount;
    if (radio.burstCount > kBurstFor1kHz && hz == "00") radio.tuneStep = kStep1kHz;
  }
  radio.lastTuneMs = now;
}

// The frequency text of a "F" + letter + 11 digits command.
std::string TextOfCommand(const std::string& command) {
  if (Radio().wholeFrequency) return FrequencyText(command.substr(2));
  std::string mhz = command.substr(4, 3);
  while (!mhz.empty() && mhz.front() == '0') mhz.erase(0, 1);
  return mhz + "." + command.substr(7, 3) + "." + command.substr(10, 2);
}

}  // namespace

void TuneStep(int direction) {
  RadioState& radio = Radio();
  const ScreenAttributes& a = Attrs();
  if (radio.frequencyText.empty()) return;  // nothing to tune from before the first poll
  std::string letter = radio.vfoText.empty() ? "A" : radio.vfoText.substr(radio.vfoText.size() - 1);
  // "-?-?-" names no VFO: the radio is refusing commands, and "F-" is none it knows.
  if (letter != "A" && letter != "B") return;
  radio.tuning = true;
  platform::KeyEvent key;
  platform::KeyRead(key);
  std::string mhz, khz, hz;
  DigitsToText(TextToDigits(radio.frequencyText), mhz, khz, hz);
  float number = std::strtof((mhz + "." + khz + hz).c_str(), nullptr);
  ChooseStep(radio, hz);
  float next = direction == 1 ? number + radio.tuneStep : number - radio.tuneStep;
  std::string command = "F" + letter + TextToDigits(SingleText(next));
  RadioCommand(command);
  radio.frequencyText = TextOfCommand(command);
  // The tuned VFO's text follows at once, so that F6 or F7 before the next poll edits and
  // sends the frequency the radio is on, not the one it was on.
  (letter == "A" ? radio.vfoAText : radio.vfoBText) = radio.frequencyText;
  // The blank covers the last digit of a longer text shown before.
  std::string shown = radio.frequencyText + " ";
  if (Program().screen == CurrentScreen::LocalMemories) {
    PrintAt("  " + shown, 21, 68, 0);
  } else if (Program().autoEntry) {
    std::string arrows(5, direction == 1 ? '\x10' : '\x11');
    PrintAt(arrows, 12, 27, a.blinkNormal - radio.burstCount % 9);
    PrintAt(shown, 12, 15, 0);
    if (radio.vfoLines) PrintAt(shown, letter == "A" ? 14 : 15, 68, 0);
  }
  radio.tuning = false;
}
