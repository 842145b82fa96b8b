// SPDX-License-Identifier: MIT
// LOG-WBL.CFG: seven CR LF lines of comma-separated values, integers with a sign position in
// front and a blank behind, the second line padded to a 14-column zone before the baud.
#include "setup/ConfigFile.h"
#include "logstore/LogRecord.h"

#include <cerrno>
#include <cstdlib>
#include <vector>
#include "platform/Files.h"
#include "setup/SettingLimits.h"

namespace {

constexpr size_t kValueCount = 17;
constexpr size_t kPrintZone = 14;
constexpr size_t kDateFormatLength = 8;
const std::string kLineEnd = "\r\n";

// An integer as written to a text file: sign position (blank or minus), digits, a blank.
std::string IntegerText(int value) {
  return (value < 0 ? "" : " ") + std::to_string(value) + " ";
}

// A comma or a control character (line ends, the DOS end-of-file mark) would split or cut
// the value when it is read back.
std::string SafeValue(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (c == ',' || static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return out;
}

// Blanks up to the next print zone (at least one), as a comma in a BASIC PRINT list gives.
std::string PadToNextZone(const std::string& line) {
  const size_t next = (line.size() / kPrintZone + 1) * kPrintZone;
  return line + std::string(next - line.size(), ' ');
}

// Values in file order: line ends and commas separate; surrounding blanks are dropped.
std::vector<std::string> SplitValues(const std::string& bytes) {
  std::vector<std::string> values;
  std::string current;
  bool inLine = false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      values.push_back(Trim(current));
      current.clear();
      inLine = false;
    } else if (c == ',') {
      values.push_back(Trim(current));
      current.clear();
      inLine = true;
    } else if (c == '\x1A') {
      break;   // DOS end-of-file mark
    } else {
      current += c;
      inLine = true;
    }
  }
  if (inLine) values.push_back(Trim(current));
  return values;
}

// A whole integer value within limits; anything else is unreadable.
bool ReadInteger(const std::string& text, long low, long high, int& value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long n = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || n < low || n > high) return false;
  value = static_cast<int>(n);
  return true;
}

std::string FixedLength(const std::string& text, size_t length) {
  std::string out = text.substr(0, length);
  out.resize(length, ' ');
  return out;
}

// The seventeen values in file order; false at the first one missing or unreadable.
bool ReadValues(const std::vector<std::string>& v, Config& c) {
  std::string* const texts[] = {&c.callsign, &c.logbookName, &c.tncPortText, &c.radioPortText,
                                &c.tncBaudText};
  size_t n = 0;
  for (std::string* text : texts) {
    if (n >= v.size()) return false;
    *text = v[n++];
  }
  for (int* colour : {&c.screenColour, &c.printColour}) {
    if (n >= v.size() || !ReadInteger(v[n], 0, 15, *colour)) return false;
    ++n;
  }
  if (n >= v.size()) return false;
  c.dateFormat = FixedLength(v[n++], kDateFormatLength);
  std::string* const more[] = {&c.utcHoursText, &c.latitudeText, &c.longitudeText,
                               &c.shellProgram1, &c.shellProgram2};
  for (std::string* text : more) {
    if (n >= v.size()) return false;
    *text = v[n++];
  }
  int flag = 0;
  if (n >= v.size() || !ReadInteger(v[n], -1, 0, flag)) return false;
  c.graphicsPrinter = flag != 0;
  ++n;
  for (std::string* text : {&c.parity, &c.dataBitsText, &c.stopBitsText}) {
    if (n >= v.size()) return false;
    *text = v[n++];
  }
  return n == kValueCount;
}

}  // namespace

std::string ConfigFileBytes(const Config& c) {
  std::string bytes;
  bytes += SafeValue(c.callsign) + "," + SafeValue(c.logbookName) + kLineEnd;
  bytes += PadToNextZone(SafeValue(c.tncPortText) + "," + SafeValue(c.radioPortText)) + "," +
           SafeValue(c.tncBaudText) + kLineEnd;
  bytes += IntegerText(c.screenColour) + "," + IntegerText(c.printColour) + kLineEnd;
  bytes += FixedLength(SafeValue(c.dateFormat), kDateFormatLength) + "," +
           SafeValue(c.utcHoursText) + kLineEnd;
  bytes += SafeValue(c.latitudeText) + "," + SafeValue(c.longitudeText) + kLineEnd;
  bytes += SafeValue(c.shellProgram1) + "," + SafeValue(c.shellProgram2) + "," +
           IntegerText(c.graphicsPrinter ? -1 : 0) + kLineEnd;
  bytes += SafeValue(c.parity) + "," + SafeValue(c.dataBitsText) + "," +
           SafeValue(c.stopBitsText) + kLineEnd;
  return bytes;
}

bool ReadConfigText(const std::string& bytes, Config& c) {
  const bool complete = ReadValues(SplitValues(bytes), c);
  LimitSettings(c);
  return complete;
}

bool ReadConfigFile() {
  std::string bytes;
  if (!platform::ReadWholeFile(kConfigFileName, bytes)) return false;
  return ReadConfigText(bytes, Cfg());
}

void WriteConfigFile() {
  Config& c = Cfg();
  for (std::string* text : {&c.callsign, &c.logbookName, &c.tncPortText, &c.radioPortText,
                            &c.tncBaudText, &c.utcHoursText, &c.latitudeText, &c.longitudeText,
                            &c.shellProgram1, &c.shellProgram2, &c.parity, &c.dataBitsText,
                            &c.stopBitsText}) {
    *text = SafeValue(*text);
  }
  c.dateFormat = FixedLength(SafeValue(c.dateFormat), kDateFormatLength);
  platform::ReplaceFileAtomically(kConfigFileName, ConfigFileBytes(c));
}
