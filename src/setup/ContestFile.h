// SPDX-License-Identifier: MIT
// CONTEST.ID: one line of ten comma-separated values, read by log-wbl and by dupe-wbl.
#pragma once
#include <string>
#include "setup/ContestSettings.h"

inline const std::string kContestFileName = "CONTEST.ID";

// A text value as the file can hold it: a comma, which would end the value, becomes ";".
std::string ContestFileText(std::string text);

// The file's line, CR LF included: texts as they are (a comma in a text becomes ";", since the
// file has no escape for it), integers with a leading blank or minus and a trailing blank.
std::string FormatContestLine(const ContestSettings& contest);

// Takes the ten values in file order from the text; values past what the text holds keep what
// the settings had. Returns how many values were read.
int ParseContestText(const std::string& text, ContestSettings& contest);

// Reads CONTEST.ID into the ten values, starting from their defaults (the flags in force are
// kept). False when the file is missing or unreadable; the values read so far stay.
bool ReadContestFile(ContestSettings& contest);

// Replaces CONTEST.ID with the settings' line. Throws ProgramError when it cannot be written.
void WriteContestFile(const ContestSettings& contest);
