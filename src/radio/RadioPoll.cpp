// SPDX-License-Identifier: MIT
// The once-a-second status poll: frequency, VFO, mode, split and transmit state from the
// "IF" reply, then the other VFO's frequency.
#include "radio/RadioLink.h"
#include "radio/RadioState.h"
#include "serial/SerialDriver.h"

namespace {

// 1-based positions in the status reply.
constexpr size_t kFreqPos = 3;
constexpr size_t kFreqLen = 11;
constexpr size_t kTransmitPos = 29;
constexpr size_t kModePos = 30;
constexpr size_t kFunctionPos = 31;
constexpr size_t kSplitPos = 33;
constexpr int kOnAirPolls = 2;

std::string At(const std::string& reply, size_t pos) { return reply.substr(pos - 1, 1); }

// True when the reply carries 11 digits of frequency at positions 3-13: garbage from a
// confused interface must not reach the entry's FREQUENCY field or the panel.
bool HasFrequency(const std::string& reply) {
  if (reply.size() < kFreqPos + kFreqLen - 1) return false;
  for (size_t i = kFreqPos - 1; i < kFreqPos - 1 + kFreqLen; ++i)
    if (reply[i] < '0' || reply[i] > '9') return false;
  return true;
}

}  // namespace

void RadioPoll() {
  RadioState& radio = Radio();
  if (radio.pollingSuspended || !radio.enabled) return;
  std::string reply = RadioCommand("IF");
  // A port that answers from its own reading of the rig says when that reading is old, and
  // names its rig once it knows it.
  radio.stale = ComStale(radio.port);
  RadioTakePortName();
  // A reply cut short cannot fill the fields; the state keeps its old values.
  if (reply.rfind("IF", 0) != 0 || reply.size() < kSplitPos || !HasFrequency(reply)) return;
  radio.frequencyDigits = reply.substr(kFreqPos - 1, kFreqLen);
  radio.frequencyText = FrequencyText(radio.frequencyDigits);
  radio.functionDigit = At(reply, kFunctionPos);
  // Any value but 0 is VFO B, memory ("2") included; a non-digit counts as 0.
  bool vfoB = radio.functionDigit[0] >= '1' && radio.functionDigit[0] <= '9';
  radio.vfoText = vfoB ? "VFO B" : "VFO A";
  radio.modeDigit = At(reply, kModePos);
  std::string name = ModeName(radio.modeDigit);
  if (!name.empty()) radio.modeName = name;
  if (radio.onAirCount > 0) --radio.onAirCount;
  if (At(reply, kTransmitPos) == "1") radio.onAirCount = kOnAirPolls;
  radio.splitDigit = At(reply, kSplitPos);

  std::string other = RadioCommand(vfoB ? "FA" : "FB");
  if (other.rfind("F", 0) != 0 || !HasFrequency(other)) return;
  radio.otherDigits = other.substr(kFreqPos - 1, kFreqLen);
  std::string otherText = FrequencyText(radio.otherDigits);
  radio.vfoAText = vfoB ? otherText : radio.frequencyText;
  radio.vfoBText = vfoB ? radio.frequencyText : otherText;
}
