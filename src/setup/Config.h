// SPDX-License-Identifier: MIT
// The configuration record: stored settings of LOG-WBL.CFG and the values derived from them.
#pragma once
#include <string>

struct Config {
  // Stored settings, with their defaults.
  std::string callsign = "Q9WBL";
  std::string logbookName = "SAMPLE";       // blank: a new logbook name each year
  std::string tncPortText = "0";
  std::string radioPortText = "0";
  std::string tncBaudText = "1200";
  int screenColour = 0;                     // background 0-15
  int printColour = 7;                      // foreground 0-15
  std::string dateFormat = "mm-dd-yy";      // exactly 8 characters
  std::string utcHoursText = "0";
  std::string latitudeText = "37.7";        // north positive
  std::string longitudeText = "-98.5";      // east positive
  std::string shellProgram1 = "RIG-WBL";
  std::string shellProgram2 = "DX-WBL %C";
  bool graphicsPrinter = true;              // "Graphics" / "Standard"
  std::string parity = "N";
  std::string dataBitsText = "8";
  std::string stopBitsText = "1";

  // Derived after every load and save.
  double utcOffsetDays = 0;                 // hours text / 24
  int radioPort = 0;                        // 0 = none
  bool radioPresent = false;
  int tncPort = 0;
  bool tncPresent = false;
  int tncBaud = 1200;
  int dataBits = 8;
  int stopBits = 1;
  int parityCode = 0;                       // 0 none, 1 odd, 2 even
};

Config& Cfg();
