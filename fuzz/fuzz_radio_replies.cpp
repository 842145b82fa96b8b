// SPDX-License-Identifier: MIT
// Fuzz target: replies of a radio to the identification, the status poll and the frequency
// queries. The input is split at its NUL bytes into the replies to the commands in turn; the
// link must never fault, and what it keeps must be texts of the right width.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/Headless.h"
#include "radio/RadioLink.h"
#include "radio/RadioState.h"
#include "serial/SerialDriver.h"
#include "support/FuzzRequire.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::headless::Reset();
  setenv("LOGWBL_COM1", "peer:RIG", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  auto replies = std::make_shared<std::vector<std::string>>();
  size_t start = 0;
  for (size_t nul; (nul = bytes.find('\0', start)) != std::string::npos; start = nul + 1)
    replies->push_back(bytes.substr(start, nul - start));
  replies->push_back(bytes.substr(start));
  auto next = std::make_shared<size_t>(0);

  ComShutdown();
  platform::headless::Reset();  // a fresh virtual clock: the waits of each input start at 0
  platform::headless::PeersClear();
  platform::headless::PeerAdd("RIG", [replies, next](const std::string&) {
    return *next < replies->size() ? (*replies)[(*next)++] : std::string();
  });
  Radio() = RadioState();
  RadioConfigure(1);
  try {
    RadioInit();
    for (int i = 0; i < 3; ++i) RadioPoll();
  } catch (const platform::ProgramError& e) {
    Require(e.number == platform::kErrRadioNotReady, "only the radio error is raised");
  }
  const RadioState& r = Radio();
  Require(r.frequencyDigits.empty() || r.frequencyDigits.size() == 11, "11 frequency digits");
  Require(r.otherDigits.empty() || r.otherDigits.size() == 11, "11 other digits");
  Require(r.functionDigit.size() <= 1 && r.splitDigit.size() <= 1, "one-character digits");
  Require(r.onAirCount >= 0 && r.onAirCount <= 2, "on-air count");
  Require(TextToDigits(bytes.substr(0, 40)).size() == 11, "TextToDigits gives 11 digits");
  ComShutdown();
  return 0;
}
