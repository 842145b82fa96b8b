// SPDX-License-Identifier: MIT
// State of the logging screen kept for the whole run: the entry's flags and texts, the last
// station, the QSO counter and rate ring, the band-menu row and the edit of an earlier QSO.
#pragma once
#include <cstdint>
#include <string>

constexpr int kRateSlots = 11;
constexpr int kAutoLastField = 13;
constexpr int kManualLastField = 16;

struct LoggingState {
  int fieldNo = 1;                    // the field the loop is on (the error trap sets 1)
  bool keepEntry = false;             // do not clear the entry when the screen is entered
  bool startSet = false;              // the entry's start time is fixed ("Start QSO: ")
  int lastField = kAutoLastField;     // 13 automatic, 16 manual
  int skipTarget = 3;                 // where a field not used in this mode jumps to
  std::string dateText;               // manual entry texts, 8 characters when set
  std::string timeOnText;
  std::string timeOffText;
  std::string lastMode;               // MODE last accepted in field 9

  std::string lastStation;            // "LAST STN HEARD" callsign ("" = none)
  std::string lastStationFreq;        // its frequency text
  bool logged = false;                // the last station was saved: "Logged @ "
  double loggedStart = 0;             // start time of that saved QSO

  bool noDupeFound = true;            // the "QSO'd before!" box is shown only while false

  int qsoCounter = 0;                 // QSOs saved since the program started
  double rateRing[kRateSlots] = {};   // local date-times of earlier saves, slot counter mod 10
  std::string rateText;               // "" until 11 QSOs, else " 61"

  int bandMenuRow = 11;               // row last chosen in the band menu (17 metres at first)

  bool editMode = false;              // an earlier QSO is being edited (F3)
  int editEntry = 0;                  // the entry number being edited
  int16_t savedCount = 0;             // the count kept while editing
  bool savedAutoEntry = false;        // the entry mode kept while editing
  bool savedStartSet = false;         // the unfinished entry's start flag and texts
  std::string savedDateText;
  std::string savedTimeOnText;
  std::string savedTimeOffText;
  std::string serialText;             // serial number shown / stored into NAME
  std::string workedBeforeStation;    // the position of the group that made it ("" here)

  std::string listLogName;            // logbook in use when the QSO list was last opened
  int listFirst = 0;                  // window start of the QSO list
  int listSelected = 0;               // selected entry of the QSO list

  bool spotWaiting = false;           // a spot in buffer 0 waits to be worked (set by the spot window)
  bool frameDrawn = false;            // the frame was just drawn (the Ctrl box draws afresh)
};

LoggingState& Logging();
