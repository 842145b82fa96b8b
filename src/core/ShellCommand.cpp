// SPDX-License-Identifier: MIT
// Filling the placeholders of a program name from the QSO being entered.
#include "core/ShellCommand.h"
#include "platform/Process.h"

namespace {

// An empty value adds nothing, as it would to the plain text.
std::string QuotedValue(const std::string& field) {
  const std::string value = RightTrim(field);
  return value.empty() ? std::string() : platform::ShellQuote(value);
}

}  // namespace

std::string BuildShellCommand(const std::string& command, const LogRecord& entry) {
  const auto cut = command.find('%');
  if (cut == std::string::npos) return command;
  std::string result = command.substr(0, cut);
  if (command.find("%C") != std::string::npos) result += QuotedValue(entry.callsign);
  if (command.find("%F") != std::string::npos) result += QuotedValue(entry.frequency);
  if (command.find("%T") != std::string::npos) result += QuotedValue(entry.custom);
  return result;
}
