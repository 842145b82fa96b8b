// SPDX-License-Identifier: MIT
// The contest setup screen: ten fields for the contest name, logbook, scoring, exchange and
// multiplier field; Esc saves them in CONTEST.ID.
#include "setupscreen/ContestSetup.h"
#include <cmath>
#include <cstdlib>
#include <string>
#include "state/ProgramState.h"
#include "logstore/LogRecord.h"
#include "platform/Errors.h"
#include "platform/Sound.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Mouse.h"
#include "screen/Video.h"
#include "setup/Config.h"
#include "setup/ContestFile.h"
#include "setup/ContestSettings.h"

namespace {

constexpr int kFieldCount = 10;
constexpr int kTitleCol = 4;
constexpr int kZoneFirstCol = 10;
constexpr int kZoneLastCol = 77;
// The message of a failed save, over the second line of the bottom box.
constexpr int kSaveFailureRow = 24;
constexpr int kSaveFailureCol = 3;
constexpr int kSaveFailureWidth = 76;
constexpr int kSaveFailureTone = 750;

enum class Kind { Text, Upper, Number, YesNo };

struct ContestField {
  const char* title;
  bool arrow;       // the two Y/N questions carry no arrow
  int titleRow;
  int col;          // where the value is edited
  Kind kind;
};

const ContestField kFields[kFieldCount] = {
    {"Contest NAME", true, 6, 19, Kind::Text},
    {"Contest LOGBOOK NAME used most often", true, 8, 43, Kind::Upper},
    {"Number of QSO's PER PAGE on printed results", true, 10, 50, Kind::Number},
    {"POINTS for each CW or FSK QSO", true, 11, 36, Kind::Number},
    {"POINTS for each Phone QSO", true, 12, 32, Kind::Number},
    {"Does each band worked require a SEPARATE DUPE SHEET? ", false, 13, 57, Kind::YesNo},
    {"Enter the default REPORT to be SENT for exchange", true, 15, 55, Kind::Text},
    {"Is there a SERIAL NUMBER sent as part of exchange? ", false, 16, 55, Kind::YesNo},
    {"Enter the default REPORT to be RCVD for exchange", true, 18, 55, Kind::Text},
    {"Enter MULTIPLIER FIELD title for RCVD exchange, if any", true, 19, 61, Kind::Text},
};

std::string YesNo(bool yes) { return yes ? "Y" : "N"; }

// The value of a field as the screen shows it.
std::string ShownValue(int field) {
  const ContestSettings& c = Contest();
  switch (field) {
    case 1: return c.name;
    case 2: return c.logbookName;
    case 3: return std::to_string(c.qsosPerPage);
    case 4: return std::to_string(c.cwPoints);
    case 5: return std::to_string(c.phonePoints);
    case 6: return YesNo(c.separateDupeSheets);
    case 7: return c.reportSent;
    case 8: return YesNo(c.serialNumber != 0);
    case 9: return c.reportRcvd;
    default: return c.multiplierTitle;
  }
}

// The edited text's numeric value, rounded; text that is no number gives 0.
int RoundedValue(const std::string& text) {
  const double value = std::strtod(text.c_str(), nullptr);
  if (!std::isfinite(value) || std::fabs(value) >= 32767.5) return 0;
  return static_cast<int>(std::lround(value));
}

// Texts are kept as the file will hold them, so the settings in use are the same before and
// after the next start.
void StoreField(int field, const std::string& typed) {
  ContestSettings& c = Contest();
  const std::string text = ContestFileText(typed);
  const bool yes = text != "N";
  switch (field) {
    case 1: c.name = text; break;
    case 2: c.logbookName = text; break;
    case 3: c.qsosPerPage = UsableQsosPerPage(RoundedValue(text)); break;
    case 4: c.cwPoints = RoundedValue(text); break;
    case 5: c.phonePoints = RoundedValue(text); break;
    case 6: c.separateDupeSheets = yes; break;
    case 7: c.reportSent = text; break;
    // The setting is also the next serial number: a "yes" kept as it was keeps that number.
    case 8: c.serialNumber = !yes ? 0 : (c.serialNumber != 0 ? c.serialNumber : -1); break;
    case 9: c.reportRcvd = text; break;
    default: c.multiplierTitle = text; break;
  }
}

void DrawContestScreen() {
  const ScreenAttributes& a = Attrs();
  DrawBox(1, 80, 1, 3, 3, a.normal, a.highlight, 0);
  PrintAt(kProgramName + " CONTEST SETUP MENU", 2, 3, 0);
  const std::string call = RightTrim(Cfg().callsign);
  PrintAt(call, 2, 79 - static_cast<int>(call.size()), 0);
  DrawBox(1, 80, 22, 25, 3, a.normal, a.highlight, 0);
  PrintAt("Select the configuration parameters listed above", 23, 17, 0);
  PrintAt("and hit <Esc> key to save them in disk file CONTEST.ID", 24, 14, 0);
  DrawBox(1, 80, 4, 21, 3, a.normal, a.normal, 0);
  for (int field = 1; field <= kFieldCount; ++field) {
    const ContestField& f = kFields[field - 1];
    PrintAt(std::string(f.title) + (f.arrow ? kArrow : "") + ShownValue(field), f.titleRow,
            kTitleCol, 0);
  }
}

void EditContestField(int field) {
  const ContestField& f = kFields[field - 1];
  std::string text = ShownValue(field);
  int col = f.col;
  Editor().upperCase = f.kind == Kind::Upper || f.kind == Kind::YesNo;
  EditField(f.titleRow, col, text);
  StoreField(field, text);
  if (text.find(',') != std::string::npos && (f.kind == Kind::Text || f.kind == Kind::Upper)) {
    int showCol = f.col;
    PrintAt(ShownValue(field), f.titleRow, showCol, 0);   // each comma became ";"
  } else if (f.kind == Kind::YesNo) {
    // Whatever was typed, the field now shows the answer it stands for.
    int showCol = f.col;
    PrintAt(ShownValue(field) + std::string(text.size() > 1 ? text.size() - 1 : 0, ' '),
            f.titleRow, showCol, 0);
  }
}

// Writes the file; 0, or the error number when that failed (the screen is shown again).
int SaveContestSetup() {
  try {
    WriteContestFile(Contest());
    return 0;
  } catch (const platform::ProgramError& error) {
    return error.number;
  }
}

// A file that cannot be written (a directory of that name, a full disk, a read-only
// directory) must not keep the operator on this screen, the first of contest mode: the next
// Esc leaves with the values kept in memory only.
void ShowSaveFailure(int error) {
  platform::Tone(kSaveFailureTone, 1);
  std::string text = kContestFileName + " NOT saved: Error Code " + std::to_string(error) +
                     " - <Esc> again to leave";
  text.resize(kSaveFailureWidth, ' ');
  PrintAt(text, kSaveFailureRow, kSaveFailureCol, Attrs().highlight);
}

void RunFieldLoop() {
  const FieldZones zones = ContestFieldZones();
  int& fieldNo = Editor().FieldNo;
  DrawContestScreen();
  fieldNo = 1;
  int saveError = 0;   // the error of a failed save, shown from then on
  for (;;) {
    if (fieldNo <= 0) {
      fieldNo = kFieldCount;
    } else if (fieldNo <= kFieldCount) {
      EditContestField(fieldNo);
    } else if (fieldNo > kNavEsc) {
      // The second Esc after a failed save tries once more and leaves whatever happens.
      const int error = SaveContestSetup();
      if (error == 0 || saveError != 0) return;
      saveError = error;
      DrawContestScreen();
      ShowSaveFailure(saveError);
      fieldNo = 1;
    } else if (fieldNo > kNavClick) {
      FieldAtPointer(zones);
    } else {
      fieldNo = 1;
    }
  }
}

}  // namespace

FieldZones ContestFieldZones() {
  FieldZones zones;
  for (const ContestField& f : kFields)
    zones.push_back({f.titleRow, f.titleRow, kZoneFirstCol, kZoneLastCol});
  zones.push_back({0, 0, 0, 0});
  return zones;
}

void ReadContestSetup() {
  // A next serial number already loaded stays the setting while the file says "yes".
  const int nextSerial = Contest().serialNumber;
  ReadContestFile(Contest());
  if (Contest().serialNumber != 0 && nextSerial > 0) Contest().serialNumber = nextSerial;
}

void ContestSetup() {
  ReadContestSetup();
  MouseHide();
  EditorModesKept kept;
  Editor().freeLength = true;
  Editor().highlight = true;
  RunFieldLoop();
}
