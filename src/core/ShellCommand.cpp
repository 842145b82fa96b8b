// SPDX-License-Identifier: MIT
// Filling the placeholders of a program name from the QSO being entered.
#include "core/ShellCommand.h"
#include "platform/Process.h"

namespace {

// How the shell would read the end of a text: inside a quote, after a lone backslash,
// inside a backquote.
struct OpenQuoting {
  char quote = 0;          // ' or " left open, 0 for none
  bool backslash = false;  // the text ends in an escaping backslash
  bool backquote = false;
};

OpenQuoting QuotingAtEnd(const std::string& text) {
  OpenQuoting open;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (open.quote == '\'') {
      if (c == '\'') open.quote = 0;
    } else if (c == '\\') {
      if (i + 1 == text.size()) open.backslash = true;
      ++i;
    } else if (c == '`') {
      open.backquote = !open.backquote;
    } else if (open.quote == '"') {
      if (c == '"') open.quote = 0;
    } else if (c == '\'' || c == '"') {
      open.quote = c;
    }
  }
  return open;
}

// An empty value adds nothing, as it would to the plain text.
std::string QuotedValue(const std::string& field) {
  const std::string value = RightTrim(field);
  return value.empty() ? std::string() : platform::ShellQuote(value);
}

}  // namespace

std::optional<std::string> BuildShellCommand(const std::string& command, const LogRecord& entry) {
  const auto cut = command.find('%');
  if (cut == std::string::npos) return command;
  std::string result = command.substr(0, cut);
  const OpenQuoting open = QuotingAtEnd(result);
  if (open.backquote) return std::nullopt;
  if (open.backslash) result.pop_back();
  if (open.quote != 0) {
    if (result.back() == open.quote) {
      result.pop_back();
    } else {
      result += open.quote;
    }
  }
  if (command.find("%C") != std::string::npos) result += QuotedValue(entry.callsign);
  if (command.find("%F") != std::string::npos) result += QuotedValue(entry.frequency);
  if (command.find("%T") != std::string::npos) result += QuotedValue(entry.custom);
  return result;
}
