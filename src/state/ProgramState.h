// SPDX-License-Identifier: MIT
// Program-wide state of the program core: flags, the pending message, the logbook name
// given, the main-menu position and the screen symbols.
#pragma once
#include <string>

// Which screen is active; the clock refresh and the shared view routines behave by it.
enum class CurrentScreen { MainMenu, Logging, LocalMemories, QsoList, EditScreen, Search,
                           TncTransfer, PacketCluster, Other };

struct ProgramState {
  bool abortFlag = false;            // set by Esc in timed waits; long loops stop on it
  std::string pendingMessage;        // shown once on the main menu's bottom line
  std::string pendingDetail;         // a port's account of its failure, shown with it
  bool monochrome = false;           // "/M" or a monochrome display
  bool contestMode = false;
  std::string logbookName;           // the logbook to load (path allowed, no extension)
  bool nameGiven = false;            // the name came from the command line or the selector
  bool goToEdit = false;             // the edit screen asked for "Edit ANOTHER CALL"
  std::string editPattern;           // callsign pattern of the edit screen
  bool autoEntry = false;            // logging screen in automatic entry
  bool detailView = false;
  CurrentScreen screen = CurrentScreen::MainMenu;
  double lastQsoTime = 0;            // date-time of the last saved QSO (start: now, local)
  int menuCol = 3;                   // remembered main-menu position
  int menuRow = 15;
  std::string qslLabelLine;          // "TNX for QSO from: " + own callsign
  std::string homeDirectory;         // the directory the program started in
  bool trapArmed = false;            // the error trap returns to the main menu once armed
  bool idleSavePoint = false;        // waiting where a QSO from another program may be saved
};

ProgramState& Program();

// Marks the wait of one input loop as an idle save point, also when an error ends it.
struct IdleSavePoint {
  IdleSavePoint() { Program().idleSavePoint = true; }
  ~IdleSavePoint() { Program().idleSavePoint = false; }
  IdleSavePoint(const IdleSavePoint&) = delete;
  IdleSavePoint& operator=(const IdleSavePoint&) = delete;
};

// Screen symbols (CP437).
inline const std::string kArrow = std::string(" -\x10");
inline const std::string kEnterSymbol = std::string("\x11\xC4\xD9");
inline const std::string kUpDownSymbol = std::string("<\x18\x19>");
inline const std::string kTitleRule = std::string("\xC6") + std::string(29, '\xCD') + "\xB5";
inline const std::string kProgramName = "LOG-WBL";
inline const std::string kProgramVersion = "4.06";
