// SPDX-License-Identifier: MIT
// Checking and normalising callsigns from outside: nothing but letters, digits and "/"
// reaches a record, so a callsign can never carry a command or a control byte further.
#include "logstore/Callsign.h"

#include <cstdio>

#include "logstore/LogRecord.h"

namespace {

bool IsCallsignChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/';
}

std::string ByteText(unsigned char c) {
  if (c >= 0x21 && c < 0x7F) return std::string("\"") + static_cast<char>(c) + "\"";
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02Xh", c);
  return std::string("byte ") + hex;
}

}  // namespace

std::string NormaliseCallsign(const std::string& text, std::string& why) {
  const size_t first = text.find_first_not_of(' ');
  const size_t last = text.find_last_not_of(' ');
  if (first == std::string::npos) return why = "is empty", "";
  std::string call = text.substr(first, last - first + 1);
  for (char& c : call)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (char c : call)
    if (!IsCallsignChar(c)) return why = "holds " + ByteText(static_cast<unsigned char>(c)), "";
  if (call.size() > static_cast<size_t>(kCallsign.width))
    return why = "is longer than " + std::to_string(kCallsign.width) + " characters", "";
  return call;
}

bool IsCallsign(const std::string& text) {
  if (text.empty() || text.size() > static_cast<size_t>(kCallsign.width)) return false;
  for (char c : text)
    if (!IsCallsignChar(c)) return false;
  return true;
}
