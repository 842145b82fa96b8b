// SPDX-License-Identifier: MIT
// Reading the command line.
#include "core/CommandLine.h"
#include "logstore/LogRecord.h"
#include <algorithm>
#include <cctype>

namespace {

bool IsSwitchPair(const std::string& word, size_t at) {
  return at + 1 < word.size() && word[at] == '/' &&
         std::isalpha(static_cast<unsigned char>(word[at + 1]));
}

// Where the switches that end a word begin (the word's length when none does). Only /M and
// /C are taken off a word, so that a path whose last part is one letter stays a path.
size_t TrailingSwitches(const std::string& word) {
  size_t start = word.size();
  while (start >= 2 && word[start - 2] == '/' &&
         (word[start - 1] == 'M' || word[start - 1] == 'C'))
    start -= 2;
  return start;
}

// A word that is switches alone: "/" + a letter, repeated.
bool IsSwitchWord(const std::string& word) {
  if (word.size() < 2 || word.size() % 2 != 0) return false;
  for (size_t i = 0; i < word.size(); i += 2)
    if (!IsSwitchPair(word, i)) return false;
  return true;
}

// "/X", "/XYZ" and "/" alone: a "/" in front and none after it, so not a path.
bool LooksLikeSwitch(const std::string& word) {
  return !word.empty() && word[0] == '/' && word.find('/', 1) == std::string::npos &&
         !IsSwitchWord(word);
}

// The first fault of the tail is the one reported.
void NoteError(const std::string& error, CommandLine& line) {
  if (line.error.empty()) line.error = error;
}

void NoteSwitch(char letter, CommandLine& line) {
  if (letter == 'M') {
    line.monochrome = true;
  } else if (letter == 'C') {
    line.contest = true;
  } else {
    NoteError(std::string("unknown switch /") + letter, line);
  }
}

}  // namespace

std::string CommandTail(int argc, const char* const* argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }
  return UpperCase(tail);
}

CommandLine ParseCommandLine(const std::string& tail) {
  CommandLine line;
  const std::string upper = UpperCase(tail);
  size_t nameEnd = std::string::npos;   // where the first switch begins
  size_t pos = 0;
  while (pos < upper.size()) {
    if (upper[pos] == ' ') {
      ++pos;
      continue;
    }
    const size_t end = std::min(upper.find(' ', pos), upper.size());
    const std::string word = upper.substr(pos, end - pos);
    size_t switches = word.size();   // where the word's switches begin
    if (word.rfind("--", 0) == 0) {
      NoteError("unknown option " + word, line);
    } else if (LooksLikeSwitch(word)) {
      NoteError("unknown switch " + word, line);
      switches = 0;
    } else {
      switches = IsSwitchWord(word) ? 0 : TrailingSwitches(word);
      for (size_t i = switches; i + 1 < word.size(); i += 2) NoteSwitch(word[i + 1], line);
    }
    if (switches < word.size() && nameEnd == std::string::npos) nameEnd = pos + switches;
    pos = end;
  }
  line.logbookName = Trim(upper.substr(0, nameEnd == std::string::npos ? upper.size() : nameEnd));
  line.nameGiven = !line.logbookName.empty();
  line.contestLogbook = Trim(upper) == "/C";
  return line;
}
