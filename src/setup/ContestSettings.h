// SPDX-License-Identifier: MIT
// The contest settings of CONTEST.ID and the contest flags in force.
#pragma once
#include <string>

struct ContestSettings {
  std::string name = "ARRL 160-Meter Contest";
  std::string logbookName = "160CW";
  int qsosPerPage = 50;                 // see UsableQsosPerPage
  int cwPoints = 2;
  int phonePoints = 0;
  bool separateDupeSheets = true;
  std::string reportSent = "599-WPA";
  int serialNumber = 0;                 // 0 = none; -1 = yes (setup); else the next to send
  std::string reportRcvd = "599";
  std::string multiplierTitle = "SECTION";

  // Flags in force (cleared in normal mode by the main menu).
  bool multiplierInUse = false;
  bool printerOn = false;               // printer-on logging
};

ContestSettings& Contest();

// QSOs per printed page: a page holds at least one, so a value below that (0, negative, text
// that is no number) stands for the default.
constexpr int kDefaultQsosPerPage = 50;
inline int UsableQsosPerPage(int perPage) { return perPage >= 1 ? perPage : kDefaultQsosPerPage; }
