// SPDX-License-Identifier: MIT
// The state lookup: the first STATES.LIB entry whose code occurs in the QSO's state replaces
// the DX panel's prefix and heading lines with the state's own.
#include "dxdata/StateInfo.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "state/ProgramState.h"
#include "dxdata/BeamHeading.h"
#include "logstore/LogStore.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "screen/Video.h"

namespace {

const std::string kStatesFileName = "STATES.LIB";
constexpr int kTextCol = 52;
constexpr int kCommentWidth = 80 - kTextCol + 1;   // what fits on the row

// Where reading the file's values has got to. Values are read one after the other, line ends
// counting as separators: leading blanks are skipped, a text runs to the next comma or line
// end, a number ends at a blank, a comma or the line end.
struct ValueStream {
  const std::string& bytes;
  size_t pos = 0;
  bool afterLineEnd = true;   // the last value ended with its line (or none was read yet)
};

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

void SkipBlanks(ValueStream& in) {
  while (in.pos < in.bytes.size() && (in.bytes[in.pos] == ' ' || in.bytes[in.pos] == '\t'))
    ++in.pos;
}

// Blank lines between entries are passed over; a line end right after a comma ends an empty
// value (an empty comment).
void StartValue(ValueStream& in) {
  SkipBlanks(in);
  if (!in.afterLineEnd) return;
  while (in.pos < in.bytes.size() && (IsLineEnd(in.bytes[in.pos]) || in.bytes[in.pos] == ' ' ||
                                      in.bytes[in.pos] == '\t'))
    ++in.pos;
}

void EndValue(ValueStream& in) {
  in.afterLineEnd = false;
  if (in.pos >= in.bytes.size()) return;
  if (in.bytes[in.pos] == ',') {
    ++in.pos;
  } else if (IsLineEnd(in.bytes[in.pos])) {
    if (in.bytes[in.pos] == '\r' && in.pos + 1 < in.bytes.size() && in.bytes[in.pos + 1] == '\n')
      ++in.pos;
    ++in.pos;
    in.afterLineEnd = true;
  }
}

bool AtEnd(ValueStream& in) {
  StartValue(in);
  return in.pos >= in.bytes.size();
}

std::string ReadText(ValueStream& in) {
  StartValue(in);
  size_t begin = in.pos;
  while (in.pos < in.bytes.size() && in.bytes[in.pos] != ',' && !IsLineEnd(in.bytes[in.pos]))
    ++in.pos;
  std::string value = in.bytes.substr(begin, in.pos - begin);
  EndValue(in);
  return value;
}

std::string ReadNumberText(ValueStream& in) {
  StartValue(in);
  size_t begin = in.pos;
  while (in.pos < in.bytes.size() && in.bytes[in.pos] != ',' && in.bytes[in.pos] != ' ' &&
         !IsLineEnd(in.bytes[in.pos]))
    ++in.pos;
  std::string value = in.bytes.substr(begin, in.pos - begin);
  SkipBlanks(in);
  EndValue(in);
  return value;
}

// A coordinate must be a number as a whole; anything else leaves the entry unusable.
bool ParseCoordinate(const std::string& text, float& value) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (*first == '+') ++first;
  if (first == last || !(std::isdigit(static_cast<unsigned char>(*first)) || *first == '-' ||
                         *first == '.'))
    return false;
  auto result = std::from_chars(first, last, value, std::chars_format::fixed);
  return result.ec == std::errc() && result.ptr == last && std::isfinite(value);
}

}  // namespace

std::string StatesFilePath() {
  std::string home = Program().homeDirectory;
  if (!home.empty() && home.back() != '/' && home.back() != '\\') home += "/";
  std::string path = home + kStatesFileName;
  if (platform::PathKindOf(path) == platform::PathKind::File) return path;
  std::string shipped = platform::DataFilePath(kStatesFileName);
  if (!shipped.empty() && platform::PathKindOf(shipped) == platform::PathKind::File) return shipped;
  return path;
}

namespace {

std::string SignedNumber(int value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

}  // namespace

std::vector<StateEntry> ParseStates(const std::string& bytes) {
  std::vector<StateEntry> entries;
  ValueStream in{bytes};
  while (!AtEnd(in)) {
    StateEntry entry;
    entry.code = ReadText(in);
    std::string latitude = ReadNumberText(in);
    std::string longitude = ReadNumberText(in);
    entry.comment = ReadText(in);   // empty when the file ends before it
    entry.valid = ParseCoordinate(latitude, entry.latitude) &&
                  ParseCoordinate(longitude, entry.longitude);
    entries.push_back(entry);
  }
  return entries;
}

int FindState(const std::vector<StateEntry>& entries, const std::string& state) {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].valid && state.find(entries[i].code) != std::string::npos)
      return static_cast<int>(i);
  }
  return -1;
}

void StateInfo() { StateInfoFrom(StatesFilePath()); }

void StateInfoFrom(const std::string& path) {
  std::string state = Log().buffers[kEntryBuffer].state;
  std::string bytes;
  if (!platform::ReadWholeFile(path, bytes))
    throw platform::ProgramError(platform::kErrFileNotFound, kStatesFileName + " not found");
  std::vector<StateEntry> entries = ParseStates(bytes);
  int found = FindState(entries, state);
  if (found < 0) return;
  const StateEntry& entry = entries[found];
  int heading = BeamHeading(entry.latitude, entry.longitude);
  PrintAt("State = " + state + "     ", 13, kTextCol, 0);
  PrintAt(SignedNumber(heading) + " degrees ", 17, 66, 0);
  if (!entry.comment.empty()) PrintAt(entry.comment.substr(0, kCommentWidth), 18, kTextCol, 0);
}
