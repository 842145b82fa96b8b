// SPDX-License-Identifier: MIT
// Opening the radio link and identifying the radio by its model number, once per run.
#include <cctype>
#include "state/ProgramState.h"
#include "platform/Clock.h"
#include "radio/RadioLink.h"
#include "radio/RadioState.h"
#include "serial/SerialDriver.h"
#include "setup/Config.h"

namespace {

constexpr int kIdentifyMs = 2000;
constexpr int kFirstNewModel = 8;
constexpr const char* kModelNames[] = {"TS-711", "TS-811", "TS-940S", "TS-440S", "R5000",
                                       "TS-140S", "TS-790A", "TS-950S", "TS-850S", "TS-450"};
constexpr int kModels = 10;
// Longest name that keeps the panel title inside its rule and the memory screen's title
// clear of its file name.
constexpr size_t kModelNameWidth = 18;

// The two characters before the ";" of an "ID" reply, "" when the reply has none.
std::string ModelDigits(const std::string& reply) {
  size_t semi = reply.find(';');
  if (semi == std::string::npos || semi < 4) return "";  // p = position of ";" - 2 must be above 2
  return reply.substr(semi - 2, 2);
}

int NumericValue(const std::string& text) {
  std::string t = text;
  while (!t.empty() && t.front() == ' ') t.erase(0, 1);
  int value = 0;
  bool any = false;
  for (char c : t) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    value = value * 10 + (c - '0');
    any = true;
  }
  return any ? value : 0;
}

}  // namespace

RadioState& Radio() {
  static RadioState state;
  return state;
}

void RadioConfigure(int port) {
  RadioState& radio = Radio();
  if (port != radio.port) radio.modelNumber = 0;  // another port may hold another radio
  radio.port = port;
  radio.enabled = port >= 1;
  if (radio.enabled) radio.lost = false;
}

void RadioClosePorts() {
  int status = 0;
  // A cluster stream stays connected and logged in for the whole run.
  if (Cfg().tncPort >= 1 && !ComLink(Cfg().tncPort).stream) ComClose(Cfg().tncPort, status);
  if (Radio().port >= 1) ComClose(Radio().port, status);
}

void RadioInit() {
  RadioState& radio = Radio();
  if (!radio.enabled) return;
  int status = 0;
  // Reopening puts a serial TNC's line right; a stream (a DX cluster over TCP) would only
  // lose its connection and log in again.
  if (Cfg().tncPort >= 1 && !ComStream(Cfg().tncPort)) ComClose(Cfg().tncPort, status);
  if (radio.port >= 1) ComClose(radio.port, status);
  ComOpen(radio.port, kRadioBaud, 0, kRadioStopBits, 8, status);
  ComSetTxTranslation(radio.port, "\r", "", -1, status);
  radio.pollingSuspended = false;
  radio.wholeFrequency = ComWholeFrequency(radio.port);
  if (radio.modelNumber > 0) return;
  radio.newCommandSet = false;
  radio.name = "Radio";
  RadioCommand("AI0");
  int64_t deadline = platform::MonotonicMs() + kIdentifyMs;
  std::string kept;
  while (radio.modelNumber == 0) {
    kept = ModelDigits(RadioCommand("ID"));
    radio.modelNumber = NumericValue(kept);
    if (radio.modelNumber == 0 && platform::MonotonicMs() > deadline) {
      Program().pendingMessage = "IF-232C Timeout Error";
      radio.enabled = false;
      return;
    }
  }
  if (radio.modelNumber <= kModels) {
    radio.name = kModelNames[radio.modelNumber - 1];
  } else {
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    radio.name = kept;
  }
  radio.newCommandSet = radio.modelNumber >= kFirstNewModel;
  RadioTakePortName();
}

void RadioTakePortName() {
  RadioState& radio = Radio();
  // A port that knows its radio (a rig driven by hamlib) names it; the panel then shows it.
  std::string own = ComModelName(radio.port).substr(0, kModelNameWidth);
  if (own.empty() || own == radio.name || radio.modelNumber == 0) return;
  radio.name = own;
  radio.panelDue = true;
}
