// SPDX-License-Identifier: MIT
// Reading the command line.
#include "core/CommandLine.h"
#include <cctype>
#include <sstream>

namespace {

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Takes the switches off the end of a word and notes them; returns what is left.
std::string StripSwitches(std::string word, CommandLine& line) {
  while (word.size() >= 2 && word[word.size() - 2] == '/') {
    const char letter = word.back();
    if (letter == 'M') {
      line.monochrome = true;
    } else if (letter == 'C') {
      line.contest = true;
    } else {
      break;
    }
    word.resize(word.size() - 2);
  }
  return word;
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
  std::istringstream words(upper);
  std::string word;
  while (words >> word) {
    const std::string rest = StripSwitches(word, line);
    if (rest.empty()) continue;
    if (!line.logbookName.empty()) line.logbookName += ' ';
    line.logbookName += rest;
  }
  line.nameGiven = !line.logbookName.empty();
  std::istringstream whole(upper);
  std::string only;
  line.contestLogbook = (whole >> only) && only == "/C" && !(whole >> word);
  return line;
}
