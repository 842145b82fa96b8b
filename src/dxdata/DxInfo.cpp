// SPDX-License-Identifier: MIT
// The DX information panel over the logging screen's right-hand area: the first PREFIX.LIB
// line that fits the callsign, confirmed with the user when it is marked uncertain.
#include "dxdata/DxInfo.h"

#include "dxdata/AwardHooks.h"
#include "state/ProgramState.h"
#include "dxdata/BeamHeading.h"
#include "dxdata/StateInfo.h"
#include "logstore/LogStore.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Choosers.h"
#include "screen/Video.h"

namespace {

constexpr int kPanelLeft = 51;
constexpr int kPanelRight = 79;
constexpr int kPanelTop = 13;
constexpr int kPanelBottom = 18;
constexpr int kFrameRow = 11;
constexpr int kTitleRow = 12;
constexpr int kTitleCentre = 66;
constexpr int kTextCol = 52;
constexpr int kTextWidth = 80 - kTextCol + 1;   // what fits on the row
constexpr int kShortCountryLine = 16;
constexpr int kConfirmRow = 18;
constexpr int kCountryRow = 10;                 // COUNTRY on the logging screen
constexpr int kCountryCol = 13;

const std::string kFrameBar = "\xB3";
const std::string kCtrlLegend = " <Ctl> = Additional Commands ";
const std::string kConfirmQuestion = "Correct DXCC";

std::string TrimRight(const std::string& text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// A whole number as shown: a leading blank for the sign, or the minus sign.
std::string SignedNumber(int value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

void DrawPanel(const std::string& call, const PrefixLine& line) {
  PrintAt(kFrameBar, kFrameRow, 50, Attrs().normal);
  PrintAt(kFrameBar, kFrameRow, 80, Attrs().normal);
  PrintAt(kCtrlLegend, kFrameRow, 51, Attrs().highlight);
  FillBar(kPanelLeft, kPanelRight, kPanelTop, kPanelBottom);
  PrintAt(kTitleRule, kTitleRow, 50, Attrs().normal);
  std::string title = " DX INFO (" + call + ") ";
  PrintAt(title, kTitleRow, kTitleCentre - static_cast<int>(title.size()) / 2, 0);

  int heading = BeamHeading(DxNumericValue(line.latitude), DxNumericValue(line.longitude));
  PrintAt("DXCC Prefix = " + line.dxcc, 13, kTextCol, 0);
  PrintAt(CountryLine(line).substr(0, kTextWidth), 14, kTextCol, 0);
  PrintAt("CQ Zone = " + line.cqZone, 15, kTextCol, 0);
  PrintAt("ITU Zone = " + line.ituZone, 16, kTextCol, 0);
  PrintAt("Beam Heading =" + SignedNumber(heading) + " degrees", 17, kTextCol, 0);
}

// Whether the entity is a new one, right-aligned on the panel's last row (it leaves the start
// of a state comment there readable).
void ShowNewOneMark(const std::string& call, const LogRecord& entry) {
  const std::string mark = NewOneMark(call, entry.frequency, entry.mode);
  if (mark.empty()) return;
  const std::string text = " " + mark;
  PrintAt(text, kPanelBottom, kPanelRight - static_cast<int>(text.size()) + 1, 0);
}

}  // namespace

std::string CountryLine(const PrefixLine& line) {
  std::string text = TrimRight(line.country) + " (" + TrimRight(line.tag) + ")";
  if (static_cast<int>(text.size()) <= kShortCountryLine) text = "Country = " + text;
  return text;
}

void DxInfo() {
  LocateCursor(9, 58, false);
  std::string country;
  LogRecord& entry = Log().buffers[kEntryBuffer];
  std::string call = TrimRight(entry.callsign);
  if (call.empty()) return;

  std::string searchText = PrefixSearchText(call);
  const std::vector<std::string>& keys = PrefixIndex().keys;
  // The file is read once for the whole walk, at the first matching line.
  std::string file;
  bool fileRead = false;
  for (int n = NextPrefixMatch(keys, searchText, 0); n != 0;
       n = NextPrefixMatch(keys, searchText, n)) {
    if (!fileRead) {
      fileRead = true;
      if (!ReadPrefixFile(file)) break;       // the file went away since start-up
    }
    PrefixLine line;
    if (!PrefixLineAt(file, n, line)) continue;   // the file changed since start-up
    DrawPanel(call, line);
    country = TrimRight(line.country);
    if (line.dxcc[0] != '*') break;
    bool correct = false;
    AskYesNo(kConfirmQuestion, kConfirmRow, kTextCol, correct);
    PrintAt(std::string(20, ' '), kConfirmRow, kTextCol, 0);
    if (correct) break;
  }

  if (!country.empty()) {
    country.resize(kCountry.width, ' ');   // blank-padded or cut to the field
    entry.country = country;
    if (!Program().contestMode) PrintAt(entry.country, kCountryRow, kCountryCol, 0);
  }
  if (TrimRight(entry.state).size() > 0) StateInfo();
  if (!country.empty()) ShowNewOneMark(call, entry);
}
