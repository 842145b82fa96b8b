// SPDX-License-Identifier: MIT
// The mode of a picked spot: the one its comment names, else the one the band plan's segment
// at its frequency is used for.
#pragma once
#include <string>

// The MODE text (at most 4 characters) for a spot at khz with the comment; "" when neither
// the comment nor the band plan tells.
std::string SpotMode(const std::string& comment, double khz);

// The radio's mode digit ("1" LSB ... "6" FSK) to set for a MODE text, "" when none fits.
std::string SpotModeDigit(const std::string& mode);
