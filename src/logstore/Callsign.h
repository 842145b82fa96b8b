// SPDX-License-Identifier: MIT
// The rule for a callsign that comes from outside the program (an imported record, a
// contest file): letters, digits and "/" only, upper case, within the callsign field.
#pragma once
#include <string>

// The callsign trimmed and in upper case, when it is one; "" with the reason in `why` when
// it is not (empty, a character no callsign holds, longer than the field).
std::string NormaliseCallsign(const std::string& text, std::string& why);

// True when the text is a callsign as stored: upper case, letters, digits and "/" only,
// 1 to 12 characters.
bool IsCallsign(const std::string& text);
