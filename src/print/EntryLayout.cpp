// SPDX-License-Identifier: MIT
// The detailed and single-line entry layouts: fixed columns, each line 80 characters.
#include "print/EntryLayout.h"

#include "state/ProgramState.h"
#include "logging/DateFormat.h"
#include "logstore/DateTime.h"

namespace {

// Cuts or pads a text to exactly `width` characters.
std::string Col(const std::string& text, int width) { return FitField(text, width); }

// The count must not be negative: as a string length it would turn into a huge size and throw.
std::string Blanks(int n) { return std::string(n, ' '); }

std::string LogDate(double dateTime) { return Col(FormatLogDate(dateTime), 8); }

// An all-blank text has no first character to keep, and substr at npos would throw, so it gives an
// empty string.
std::string LeftTrim(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

std::array<std::string, 2> DetailHeadings() {
  // Both variants are 19 characters, so the heading stays 10 + 19 + 51 = 80 wide in either mode.
  std::string middle = Program().contestMode ? "SER #  [multiplier]" : "NAME   QTH         ";
  return {"NO.  CALL/" + middle + "    DATE/FREQ TIME ON/OFF  SENT/RCVD  QSL/MODE PWR ",
          std::string(80, '=')};
}

// The lines carry no line end; PrintDetailed joins them directly, so the widths in each must still
// add up to 80 after a change.
std::array<std::string, 3> DetailLines(const LogRecord& rec, int entry) {
  std::string line1 = Blanks(5) + Col(rec.callsign, 12) + Col(rec.city, 15) + Blanks(1) +
                      LogDate(rec.startTime) + Blanks(2) +
                      Col(FormatLogTime(rec.startTime), 8) + Blanks(5) +
                      Col(rec.reportSent, 11) + Col(rec.qslStatus, 1) + Blanks(12);
  std::string line2 = Blanks(5) + Col(rec.name, 10) + Blanks(2) + Col(rec.state, 4) +
                      Blanks(12) + Col(rec.frequency, 9) + Blanks(1) +
                      Col(FormatLogTime(rec.endTime), 8) + Blanks(5) +
                      Col(rec.reportRcvd, 11) + Col(rec.mode, 4) + Blanks(5) +
                      Col(rec.power, 4);
  // The last column is filled either way, star or blank: 5 + 11 + 1 + 20 + 6 + 36 + 1 = 80.
  std::string line3 = Col(std::to_string(entry), 5) + Col(rec.custom, 11) + Blanks(1) +
                      Col(rec.country, 20) + Blanks(6) + Col(rec.info, 36) +
                      (rec.notepad != 0 ? "*" : " ");
  return {line1, line2, line3};
}

std::string QuickHeading() {
  // Both tails are 26 characters and follow 46 + 8, which makes 80.
  std::string tail = Program().contestMode ? "[Multiplier]   [Ser.]  QSL"
                                           : "QTH" + Blanks(13) + "NAME   QSL";
  return "DATE     TIME  STATION    FREQ  MODE SENT RCVD" + Blanks(8) + tail;
}

std::string PlaceText(const LogRecord& rec) {
  std::string place = RightTrim(rec.city);
  std::string state = Col(rec.state, 3);
  if (!place.empty()) {
    // With a blank state the comma stays: "Boston" and "USA" give "Boston, USA".
    place += ", " + state;
  } else if (!RightTrim(state).empty()) {
    place = state;
  }
  // Trimming first drops the state's padding, so one blank precedes the country; without city and
  // state, LeftTrim removes that blank. The country's own padding stays at the end.
  place = RightTrim(place) + " " + Col(rec.country, 20);
  return LeftTrim(place);
}

std::string QuickLine(const LogRecord& rec, [[maybe_unused]] int entry) {
  // The place starts at offset 48 and is cut to 21 characters, so a long city can push out the
  // country; the name then starts at offset 70, under NAME in the non-contest heading.
  return LogDate(rec.startTime) + Blanks(1) + Col(FormatDateTime(rec.startTime, "hh:mm"), 5) +
         Blanks(1) + Col(rec.callsign, 11) + Col(rec.frequency, 5) + Blanks(1) +
         Col(rec.mode, 4) + Blanks(1) + Col(rec.reportSent, 5) + Col(rec.reportRcvd, 6) +
         Col(PlaceText(rec), 21) + Blanks(1) + Col(rec.name, 8) + Blanks(1) +
         Col(rec.qslStatus, 1);
}
