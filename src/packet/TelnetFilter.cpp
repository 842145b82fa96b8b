// SPDX-License-Identifier: MIT
// Telnet commands in the node's stream: negotiation refused, subnegotiation skipped, other
// commands dropped.
#include "packet/TelnetFilter.h"

namespace {

constexpr uint8_t kIac = 255;
constexpr uint8_t kDont = 254;
constexpr uint8_t kDo = 253;
constexpr uint8_t kWont = 252;
constexpr uint8_t kWill = 251;
constexpr uint8_t kSb = 250;
constexpr uint8_t kSe = 240;
constexpr uint8_t kCr = 13;

enum State { kText, kAfterIac, kOption, kSub, kSubIac, kAfterCr };

}  // namespace

std::string TelnetFilter(TelnetParser& p, const std::string& bytes, std::string& reply) {
  std::string text;
  for (char ch : bytes) {
    const uint8_t c = static_cast<uint8_t>(ch);
    switch (p.state) {
      case kAfterCr:
        p.state = kText;
        if (c == 0) break;  // CR NUL is a bare carriage return
        [[fallthrough]];
      case kText:
        if (c == kIac) {
          p.state = kAfterIac;
        } else {
          text += ch;
          if (c == kCr) p.state = kAfterCr;
        }
        break;
      case kAfterIac:
        if (c < kSe) {
          // No telnet command: a stream that is not telnet sent a 255 byte of its own.
          text += static_cast<char>(kIac);
          text += ch;
          p.state = c == kCr ? kAfterCr : kText;
        } else if (c == kIac) {
          text += ch;
          p.state = kText;
        } else if (c >= kWill && c <= kDont) {
          p.verb = c;
          p.state = kOption;
        } else {
          p.state = c == kSb ? kSub : kText;
        }
        break;
      case kOption:
        // Answers to WONT and DONT would only echo the node's refusal back.
        if (p.verb == kWill) reply += std::string{static_cast<char>(kIac), static_cast<char>(kDont), ch};
        if (p.verb == kDo) reply += std::string{static_cast<char>(kIac), static_cast<char>(kWont), ch};
        p.state = kText;
        break;
      case kSub:
        if (c == kIac) p.state = kSubIac;
        break;
      case kSubIac:
        p.state = c == kSe ? kText : kSub;
        break;
    }
  }
  return text;
}
