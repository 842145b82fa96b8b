// SPDX-License-Identifier: MIT
// The configuration setup screen: thirteen edited fields, F1 date format, F2 printer type,
// PgDn/PgUp colours, Esc saves to LOG-WBL.CFG.
#include "setupscreen/SetupScreen.h"

#include <string>
#include "state/ProgramState.h"
#include "logging/DateFormat.h"
#include "logstore/LogStore.h"
#include "platform/Errors.h"
#include "platform/Sound.h"
#include "screen/Attributes.h"
#include "screen/Boxes.h"
#include "screen/Mouse.h"
#include "screen/Video.h"
#include "setup/Config.h"
#include "setup/ConfigFile.h"
#include "setup/DerivedValues.h"
#include "setupscreen/SetupHooks.h"
#include "radio/RadioLink.h"
#include "setup/PortDefinitions.h"
#include "setup/SettingLimits.h"

namespace {

constexpr int kFieldCount = 13;
constexpr int kSaveFailureTone = 750;
constexpr int kHoursField = 11;
constexpr int kShellField1 = 12;
constexpr int kShellField2 = 13;
constexpr int kZoneFirstCol = 10;
constexpr int kZoneLastCol = 77;

struct SetupField {
  int row;
  int col;
  bool upperCase;
};

// Fields 1 to 13 in order: where each value is edited.
const SetupField kFields[kFieldCount] = {
    {4, 15, true},    // callsign
    {5, 37, true},    // latitude
    {6, 37, true},    // longitude
    {8, 35, true},    // logbook name
    {10, 56, false},  // radio port
    {11, 56, false},  // TNC port
    {12, 15, false},  // TNC baud
    {12, 30, true},   // parity
    {12, 45, false},  // data bits
    {12, 60, false},  // stop bits
    {14, 41, false},  // hours to add for UTC
    {16, 35, true},   // first shell program
    {17, 36, true},   // second shell program
};

std::string Config::*FieldSetting(int field) {
  std::string Config::*const settings[kFieldCount] = {
      &Config::callsign,     &Config::latitudeText,  &Config::longitudeText,
      &Config::logbookName,  &Config::radioPortText, &Config::tncPortText,
      &Config::tncBaudText,  &Config::parity,        &Config::dataBitsText,
      &Config::stopBitsText, &Config::utcHoursText,  &Config::shellProgram1,
      &Config::shellProgram2};
  return settings[field - 1];
}

std::string& FieldValue(int field) { return Cfg().*FieldSetting(field); }

// A number as BASIC's STR$ shows it: a blank or minus sign in front.
std::string SignedText(int n) {
  return (n < 0 ? "" : " ") + std::to_string(n);
}

bool ColourDisplay() {
  return !Program().monochrome;
}

void DrawSettings() {
  const Config& c = Cfg();
  PrintAt("Callsign" + kArrow + c.callsign, 4, 4, 0);
  PrintAt("This Station's Latitude (N = +)? " + c.latitudeText, 5, 4, 0);
  PrintAt("[Degrees as a decimal number]", 5, 49, 0);
  PrintAt("Longitude (E = +)? " + c.longitudeText, 6, 18, 0);
  PrintAt("Logbook Name used most often" + kArrow + c.logbookName, 8, 4, 0);
  PrintAt("[BLANK = Yearly Rename]", 8, 55, 0);
  PrintAt("Radio Interface Connected to Computer Serial Port" + kArrow + c.radioPortText +
              "    [Enter 0 if none]",
          10, 4, 0);
  PrintAt("Terminal Node Controller (TNC) Connected to Port " + kArrow + c.tncPortText, 11, 4, 0);
  PrintAt("TNC Baud" + kArrow + c.tncBaudText, 12, 4, 0);
  PrintAt("Parity" + kArrow + c.parity + "  Data Bits" + kArrow + c.dataBitsText + "  Stop Bits" +
              kArrow + c.stopBitsText,
          12, 21, 0);
  PrintAt("Hours to add to clock time for UTC" + kArrow + c.utcHoursText, 14, 4, 0);
  PrintAt("[Enter 0 if computer = UTC]", 14, 51, 0);
  PrintAt("First Program Name for SHELL" + kArrow + c.shellProgram1, 16, 4, 0);
  PrintAt("Second Program Name for SHELL" + kArrow + c.shellProgram2, 17, 4, 0);
  PrintAt("<F1> = DATE FORMAT: " + c.dateFormat, 19, 4, 0);
  PrintAt("<F2> = PRINTER TYPE: " + std::string(c.graphicsPrinter ? "Graphics" : "Standard"), 20, 4,
          0);
}

void DrawSetupScreen() {
  MouseShow();
  ComputeScreenAttributes();
  const ScreenAttributes& a = Attrs();
  SetCursorShape(a.cursorStart, a.cursorEnd);
  DrawBox(1, 80, 2, 21, 3, a.normal, a.normal, 0);
  DrawBox(1, 80, 22, 25, 0, a.highlight, a.highlight, 0);
  std::string title = " " + kProgramName + " Configuration Setup";
  title.resize(80, ' ');
  PrintAt(title, 1, 1, a.highlight);
  if (ColourDisplay()) {
    PrintAt("<Page Up> = PRINT COLOR:" + SignedText(Cfg().printColour), 19, 48, 0);
    PrintAt("<Page Dn> = SCREEN COLOR:" + SignedText(Cfg().screenColour), 20, 48, 0);
  }
  PrintAt("Select the configuration parameters listed above", 23, 17, 0);
  PrintAt(" and hit <Esc> key to save them in disk file " + kProgramName + ".CFG", 24, 13, 0);
  DrawSettings();
}

// Edits a value in a field as wide as the value may be long (setup/SettingLimits.h). In
// insert mode the editor lets the text grow past the field: it is cut, and the screen that
// the longer text wrote over is drawn again.
void EditLimitedValue(int field, std::string& value) {
  const SetupField& f = kFields[field - 1];
  const int longest = LongestValue(FieldSetting(field));
  FieldEditorState& editor = Editor();
  const bool freeLength = editor.freeLength;
  editor.freeLength = false;
  editor.upperCase = f.upperCase;
  value.resize(longest, ' ');
  int col = f.col;
  EditField(f.row, col, value);
  editor.freeLength = freeLength;
  if (static_cast<int>(value.size()) > longest) {
    value.resize(longest);
    value = RightTrim(value);
    DrawSetupScreen();
  }
}

void EditSetupField(int field) {
  if (field == kShellField1 || field == kShellField2) {
    // A shell program name cannot be blanked: only a new, non-empty name replaces it.
    std::string& stored = FieldValue(field);
    std::string copy = stored;
    EditLimitedValue(field, copy);
    if (!copy.empty() && copy != stored) stored = copy;
    return;
  }
  EditLimitedValue(field, FieldValue(field));
  if (field == kHoursField) {
    const std::string typed = FieldValue(field);
    LimitSettings(Cfg());
    if (FieldValue(field) != typed) DrawSetupScreen();
  }
}

// Writes the file; 0, or the error number when that failed (the screen is shown again).
int SaveConfiguration() {
  try {
    WriteConfigFile();
    return 0;
  } catch (const platform::ProgramError& error) {
    return error.number;
  }
}

// A file that cannot be written (a read-only directory, a full disk) must not keep the
// operator on this screen: the next Esc leaves with the values kept in memory only.
void ShowSaveFailure(int error) {
  platform::Tone(kSaveFailureTone, 1);
  // Kept clear of the clock box at the right end of the bottom rows.
  PrintAt(kConfigFileName + " NOT saved: Error Code " + std::to_string(error) +
              " - <Esc> again to leave",
          24, 3, Attrs().highlight);
}

void RunFieldLoop() {
  const FieldZones zones = SetupFieldZones();
  int& fieldNo = Editor().FieldNo;
  fieldNo = -1;
  int saveError = 0;   // the error of a failed save, shown on the screen from then on
  for (;;) {
    if (fieldNo == -1) {
      DrawSetupScreen();
      if (saveError != 0) ShowSaveFailure(saveError);
      fieldNo = 1;
    } else if (fieldNo <= 0) {
      fieldNo = kFieldCount;
    } else if (fieldNo <= kFieldCount) {
      EditSetupField(fieldNo);
    } else if (fieldNo > kNavEsc) {
      // The second Esc after a failed save tries once more and leaves whatever happens.
      const int error = SaveConfiguration();
      if (error == 0 || saveError != 0) return;
      saveError = error;
      fieldNo = -1;
    } else if (fieldNo > kNavClick) {
      FieldAtPointer(zones);
    } else if (fieldNo > kNavF1) {
      ChooseDateFormat();
      fieldNo = -1;
    } else if (fieldNo > kNavF1 - 100) {
      Cfg().graphicsPrinter = !Cfg().graphicsPrinter;
      fieldNo = -1;
    } else if (fieldNo > kNavPgDn) {
      if (ColourDisplay()) {
        Cfg().screenColour = NextColour(Cfg().screenColour, Cfg().printColour);
        fieldNo = -1;
      } else {
        fieldNo = 1;
      }
    } else if (fieldNo > kNavPgUp) {
      if (ColourDisplay()) {
        Cfg().printColour = NextColour(Cfg().printColour, Cfg().screenColour);
        fieldNo = -1;
      } else {
        fieldNo = 1;
      }
    } else {
      fieldNo = 1;
    }
  }
}

}  // namespace

FieldZones SetupFieldZones() {
  FieldZones zones;
  for (const SetupField& f : kFields) zones.push_back({f.row, f.row, kZoneFirstCol, kZoneLastCol});
  zones.push_back({0, 0, 0, 0});
  return zones;
}

void SetupScreen() {
  const std::string logbookNameBefore = Cfg().logbookName;
  {
    EditorModesKept kept;
    Editor().freeLength = true;
    Editor().highlight = true;
    RunFieldLoop();
  }
  ComputeDerivedValues();
  ComputeScreenAttributes();
  DefineExtraPorts();
  RadioConfigure(Cfg().radioPort);
  if (Cfg().logbookName != logbookNameBefore && Log().count >= 1) {
    Program().logbookName.clear();
    if (SetupHook().reopenLogbook) SetupHook().reopenLogbook();
  }
}
