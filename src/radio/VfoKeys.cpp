// SPDX-License-Identifier: MIT
// The VFO keys of the radio panel: typing a VFO's frequency (F6, F7), switching VFOs (F8),
// and F6 bringing back a radio whose interface was lost.
#include "radio/RadioLink.h"
#include "radio/RadioPanel.h"
#include "radio/RadioState.h"
#include "screen/FieldEditor.h"

namespace {

constexpr int kVfoCol = 68;

}  // namespace

void SetVfoFrequency(char letter) {
  RadioState& radio = Radio();
  radio.pollingSuspended = true;
  radio.vfoLines = false;
  int field = Editor().FieldNo;
  std::string text = letter == 'A' ? radio.vfoAText : radio.vfoBText;
  int col = kVfoCol;
  EditField(letter == 'A' ? 14 : 15, col, text);
  // Whatever ended the edit, Esc included, the frequency is sent.
  radio.vfoLines = true;
  Editor().FieldNo = field;
  // Before the first good poll there is no frequency to send back: 0 Hz is none.
  std::string digits = TextToDigits(text);
  if (FrequencySendable(digits)) RadioCommand(std::string("F") + letter + digits);
  radio.pollingSuspended = false;
}

void SwapVfo() {
  RadioState& radio = Radio();
  std::string digit = radio.functionDigit == "0" ? "1" : "0";
  RadioCommand((radio.newCommandSet ? "FR" : "FN") + digit);
}

void ReenableRadio() {
  RadioState& radio = Radio();
  radio.enabled = true;
  radio.lost = false;
  radio.modelNumber = 0;
  RadioInit();
}
